#pragma once

namespace engine {

// How an HTTP request ended. A connection error covers everything before an answer arrived (no route,
// refused, name lookup, TLS, timeout); an HTTP error is an answer with a status of 400 or more; a data
// error is an answer whose body could not be received whole (cut short, undecodable, over the size cap).
enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

const char* ToString(HttpResult result);

}  // namespace engine
