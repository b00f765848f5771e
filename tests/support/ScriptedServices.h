/*
 * Stands in for the device's services by turning each request into a noted field, a queued reply,
 * or both. Replies go through the scheduler with a delay of zero, so a caller does not hear back
 * inside its own call, and a test must let the scheduler run before it checks them. The device,
 * social and identity doubles reply to a callback through `answer`; billing and push dispatch
 * signals instead. Most state changes happen at the request, before the reply is delivered.
 */
#pragma once

#include "platform/device/Billing.h"
#include "platform/device/Device.h"
#include "platform/device/IdentityService.h"
#include "platform/device/PushService.h"
#include "platform/device/SocialSignIn.h"
#include "platform/events/Scheduler.h"

#include <QSet>
#include <QUrl>
#include <algorithm>

// Doubles of the device's services. A test sets the public fields that script the answers, and reads those that record
// the requests. Like a desktop, they offer no store, social network, push or identity service until `offered` is set.

namespace zelk {

/// Answers in a later event, as the real services do.
class ScriptedService : public Scope {
protected:
    // `T` is deduced from the callback alone, and the value converts to it.
    template <class T>
    void answer(Callback<T> callback, std::type_identity_t<T> value) {
        // The value is copied at the request, so changing a scripted field afterwards does not
        // alter an answer already queued.
        scheduler().after(this, 0ms, [callback, value] { callback(value); });
    }
};

class ScriptedDevice : public Device, public ScriptedService {
public:
    struct SavedFile {
        QString name;
        QByteArray bytes;
    };

    AppDescriptor descriptor() const override { return app; }
    QString manufacturer() const override { return manufacturerText; }
    bool hasPermission(Permission permission) const override { return granted.contains(permission); }

    // The grant is in place before the answer arrives, so `hasPermission` agrees with a positive
    // answer inside the callback. A refusal takes nothing out of `granted`: a permission that the
    // test put there stays.
    void requestPermission(Permission permission, Callback<bool> onAnswer) override {
        if (grantsPermissions)
            granted.insert(permission);
        answer(onAnswer, grantsPermissions);
    }

    // `hasGallery` and `hasCamera` decide only these queries. The requests themselves answer with
    // `pick` and `photo` either way.
    bool canBrowsePictures() const override { return hasGallery; }
    void browseForPicture(Callback<PickedPicture> onDone) override { answer(onDone, pick); }
    bool canTakePicture() const override { return hasCamera; }
    void takePicture(Callback<PickedPicture> onDone) override { answer(onDone, photo); }
    bool canAddToPhotoLibrary() const override { return hasPhotoLibrary; }

    // Replies at once, by its return value. False stands both for a device without a library and
    // for a library that refuses.
    bool addToPhotoLibrary(const QImage& picture) override {
        const bool isAdded = hasPhotoLibrary && !photoLibraryFails;
        if (isAdded)
            photoLibrary.append(picture);
        return isAdded;
    }

    // The bytes are kept only for a completed dialog, while the scripted outcome is reported in
    // every case.
    void saveFile(const QByteArray& bytes, const QString& suggestedName, Callback<DialogOutcome> onDone) override {
        if (saveOutcome == DialogOutcome::Completed)
            savedFiles.append({suggestedName, bytes});
        answer(onDone, saveOutcome);
    }

    bool supportsImmersiveMode() const override { return immersive; }
    void setFullScreen(bool on) override { fullScreen = on; }
    bool isFullScreen() const override { return fullScreen; }
    void setKeepAwake(bool on) override { keepAwake = on; }
    void quit() override { hasQuit = true; }

    AppDescriptor app{u"test.zelk"_s, u"Zelk"_s, u"1.0.0"_s};
    QString manufacturerText = u"Android"_s;
    bool grantsPermissions = true;
    bool hasGallery = true;
    bool hasPhotoLibrary = false;
    /// The library is there, but refuses what is added.
    bool photoLibraryFails = false;
    bool immersive = false;
    // Until a test scripts a picture, the user seems to have backed out of the dialog.
    PickedPicture pick{DialogOutcome::Cancelled};
    bool hasCamera = false;
    PickedPicture photo{DialogOutcome::Cancelled};
    DialogOutcome saveOutcome = DialogOutcome::Completed;

    QSet<Permission> granted;
    QStringList openedLinks;
    QList<QImage> photoLibrary;
    QList<SavedFile> savedFiles;
    bool fullScreen = false;
    bool keepAwake = false;
    bool hasQuit = false;

protected:
    // Notes the link and claims success without opening anything.
    bool launch(const QUrl& url) override {
        openedLinks.append(url.toString());
        return true;
    }
};

/// Sets up, lists, finishes and consumes by itself; a purchase waits for the test to tell its outcome. As a store
/// does, it keeps a purchased record owned, finished or not, until its product is consumed.
class ScriptedBilling : public Billing, public Scope {
public:
    bool isOffered() const override { return offered; }

    void setUp(const QString& key) override {
        publicKey = key;
        report(setUpSucceeded);
    }

    void requestProducts(const QStringList& productIds) override {
        QList<StoreProduct> products;
        for (const QString& id : productIds)
            products.append({id});
        report(productsLoaded, products);
    }

    // Queues no reply and makes nothing owned; that takes a call of `update` with a purchase in
    // the state `Purchased`.
    void purchase(const QString& productId, int) override { requested.append(productId); }

    void finish(const Purchase& purchase) override {
        finished.append(purchase.productId);
        report(finishSucceeded);
    }

    // Drops all owned records of the product, whatever their receipts: with two purchases of one
    // product, a single call removes both. The list is already shorter when the signal goes out.
    void consume(const QString& productId) override {
        consumed.append(productId);
        owned.removeIf([&](const Purchase& purchase) { return purchase.productId == productId; });
        report(consumeSucceeded);
    }

    /// Tells of purchases, as the store does after `purchase`.
    void update(const QList<Purchase>& purchases) {
        // The receipt tells purchases apart, so the same one reported twice is owned once.
        // Purchases in another state are not stored, but listeners still hear of them below.
        for (const Purchase& purchase : purchases)
            if (purchase.state == Purchase::State::Purchased && !isOwned(purchase))
                owned.append(purchase);
        // Dispatched directly, unlike the replies to requests: listeners have run by the time
        // `update` returns.
        purchasesUpdated.dispatch(purchases);
    }

    // Replies with the list as it is now. A purchase added before the reply arrives is not in it.
    void requestOwnedPurchases() override { report(ownedPurchasesLoaded, owned); }

    bool offered = false;
    QList<Purchase> owned;

    QString publicKey;
    QStringList requested;
    QStringList finished;
    QStringList consumed;

private:
    bool isOwned(const Purchase& purchase) const {
        return std::ranges::any_of(owned, [&](const Purchase& each) { return each.receipt == purchase.receipt; });
    }

    // Copies the arguments but holds the signal by reference, so the signal has to outlive the
    // queued event. The ones passed here are members of this object.
    template <class... Args>
    void report(Signal<Args...>& signal, const Args&... args) {
        scheduler().after(this, 0ms, [&signal, args...] { signal.dispatch(args...); });
    }
};

class ScriptedSocialSignIn : public SocialSignIn, public ScriptedService {
public:
    bool isOffered() const override { return offered; }
    void initialise(const QString& id) override { applicationId = id; }

    // The session changes at the request, so `accessToken` follows before the callback runs. Any
    // outcome but `SignedIn` also ends an earlier session.
    void signIn(const QStringList& wanted, Callback<Outcome> onDone) override {
        permissions = wanted;
        isSignedIn = outcome == Outcome::SignedIn;
        answer(onDone, outcome);
    }

    // Only "/me" has an answer, and only when signed in with a `profile` set; everything else
    // gives nullopt.
    void requestGraph(const QString& path, Callback<std::optional<QJsonObject>> onDone) override {
        answer(onDone, isSignedIn && path == u"/me" ? profile : std::nullopt);
    }

    // One condition decides both whether the post is kept and what the callback hears, so `posts`
    // holds just the pictures reported as posted.
    void postPicture(const QImage& picture, const QString& message, Callback<bool> onDone) override {
        if (isSignedIn && postsSucceed)
            posts.append({picture, message});
        answer(onDone, isSignedIn && postsSucceed);
    }

    void signOut() override { isSignedIn = false; }
    QString accessToken() const override { return isSignedIn ? u"social-token"_s : QString(); }

    bool offered = false;
    Outcome outcome = Outcome::SignedIn;
    std::optional<QJsonObject> profile;
    bool postsSucceed = true;

    struct Post {
        QImage picture;
        QString message;
    };
    QList<Post> posts;

    QString applicationId;
    QStringList permissions;
    bool isSignedIn = false;
};

class ScriptedPush : public PushService, public Scope {
public:
    bool isOffered() const override { return offered; }
    bool isIosImplementation() const override { return ios; }

    void registerDevice(const QString& kind, const QString& sender) override {
        serviceKind = kind;
        senderId = sender;
        // Reads `token` when the event runs, not at the request, so a test can still change it in
        // between. Without a token the registration fails.
        scheduler().after(this, 0ms, [this] { token ? registered.dispatch(*token) : registrationFailed.dispatch(); });
    }

    bool offered = false;
    bool ios = false;
    std::optional<QString> token = u"push-token"_s;

    QString serviceKind;
    QString senderId;
};

class ScriptedIdentity : public IdentityService, public ScriptedService {
public:
    bool isOffered() const override { return offered; }

    // The recipient is noted even when the service is not offered and the answer is false.
    void sendPhoneCode(const QString& number, Callback<bool> onSent) override {
        recipients.append(number);
        answer(onSent, offered);
    }

    // With `offered` set and the default code, typing "123456" yields `proof` and "000000" yields
    // none.
    void verifyPhoneCode(const QString& typed, Callback<Proof> onDone) override {
        answer(onDone, offered && typed == code ? proof : std::nullopt);
    }

    void sendEmailLink(const QString& address, const QString&, Callback<bool> onSent) override {
        recipients.append(address);
        answer(onSent, offered);
    }

    // Compares neither of the strings it might be given with `recipients`: being offered is enough
    // for a proof.
    void signInWithEmailLink(const QString&, Callback<Proof> onDone) override {
        answer(onDone, offered ? proof : std::nullopt);
    }

    bool offered = false;
    QString code = u"123456"_s;
    Proof proof = u"identity-proof"_s;

    QStringList recipients;
};

} // namespace zelk
