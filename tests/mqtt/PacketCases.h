#pragma once

namespace zelk::test {

/// What a broker might send, in hexadecimal, with the events and the answer that it must lead to.
struct PacketCase {
    const char* what;
    const char* bytes;
    const char* events;
    const char* answer;
};

/// These are also the first inputs of the stream's fuzzer.
inline constexpr PacketCase PACKET_CASES[] = {
    {"two packets", "d000 3004 000161 01", "a<01", ""},
    {"QoS 1", "3206 000161 0009 01", "a<01", "40020009"},
    {"QoS 2, repeated", "3406 000161 0009 01 3c06 000161 0009 02 6202 0009", "a<02", "500200095002000970020009"},
    {"PUBREL of nothing", "6202 0009", "", "70020009"},
    {"a length with padding", "30 84808000 000161 01", "a<01", ""},
    {"a topic beyond the packet", "3003 000561 3004 000161 01", "a<01", ""},
    {"no room for the id", "3204 000161 00", "", ""},
    {"an empty PUBLISH", "3000", "", ""},
    {"QoS 3", "3605 000161 0009", "", ""},
    {"a text beyond the payload", "320a 00034d7367 0009 000561", "", "40020009"},
    {"a long acknowledgement", "6203 000900", "", ""},
    {"a short CONNACK", "2001 00 2000", "", ""},
    {"an unknown CONNACK", "2002 0007", "", ""},
    {"a refusal", "2002 0004", "mqttError", ""},
    {"an unknown type", "f002 0000", "", ""},
    {"five bytes of length", "30 ffffffff01 3004 000161 01", "mqttClose", ""},
};

} // namespace zelk::test
