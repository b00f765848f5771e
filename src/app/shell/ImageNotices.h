#pragma once

#include "app/shell/ShellJob.h"
#include "framework/DataImageNotice.h"

namespace zelk {

class Dialog;
class IApi;
class IQZModal;
class LdrModel;
class LoadingProgress;
struct LoginSuccessSignal;

/// The notice button, and once after login where the pay mode allows it: the web site's image notices in a pager.
/// They are fetched once, and kept with their pages for the rest of the run.
class ImageNotices : public ShellJob {
public:
    ImageNotices();

    /// Builds a page for each notice whose picture has a web address; a link of any other kind is dropped.
    static std::vector<DataImageNotice> getAllBitmapData(std::vector<DataImageNotice> parsed);

private:
    void open();
    void onReply(const QJsonValue& reply);
    void show();

    Inject<IApi> api_;
    Inject<IQZModal> modal_;
    Inject<LoadingProgress> loading_;
    Inject<Dialog> dialog_;
    Inject<LdrModel> ldrModel_;
    Inject<LoginSuccessSignal> loginSuccessSignal_;
    Scope request_;
    std::vector<DataImageNotice> notices_;
};

} // namespace zelk
