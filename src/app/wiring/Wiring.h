#pragma once

namespace zelk {
class CommandMap;
class ExtEventFactory;
class Injector;
class MediatorMap;
class ShellJobs;
class ViewMap;
} // namespace zelk

/// The application context's tables, in the order in which it runs them. Keep each row on one line: the files are
/// merged line by line.
namespace zelk::wiring {

void mapEventCommands(CommandMap& commands);
void mapSignalCommands(CommandMap& commands);
void registerRecords(ExtEventFactory& factory);
void mapServices(Injector& injector);
void mapSingleInstances(Injector& injector);
void mapViews(MediatorMap& mediators);
void mapModules(ViewMap& views);
void startShellJobs(ShellJobs& jobs);

} // namespace zelk::wiring
