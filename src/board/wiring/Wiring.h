#pragma once

namespace zelk {
class CommandMap;
class ExtEventFactory;
class Injector;
class MediatorMap;
} // namespace zelk

/// The table context's tables, in the order in which it runs them. Keep each row on one line: the files are merged
/// line by line.
namespace zelk::boardWiring {

void mapSingleInstances(Injector& injector);
void mapEventCommands(CommandMap& commands);
void mapSignalCommands(CommandMap& commands);
void registerRecords(ExtEventFactory& factory);
void mapViews(MediatorMap& mediators);

void unregisterRecords(ExtEventFactory& factory);

} // namespace zelk::boardWiring
