// The stand-in of the traceability service's outside library: its one export `envioXML` posts
// the document to the address with the user and password as a Basic login and answers the body
// the server sent, or a text with "FALHA" when the call did not complete. For the tests, the
// host's roads and the demo, served by the integration registry's REST stand-in.
#include <curl/curl.h>

#include <cstdlib>
#include <string>

namespace {

size_t Acumula(char* dados, size_t tamanho, size_t quantos, void* destino)
{
    static_cast<std::string*>(destino)->append(dados, tamanho * quantos);
    return tamanho * quantos;
}

// How long a call may take: TULVA_SAFETRACE_TEMPO_LIMITE_MS, else 30 seconds.
long TempoLimiteMs()
{
    const char* valor = std::getenv("TULVA_SAFETRACE_TEMPO_LIMITE_MS");
    const long ms = valor ? std::strtol(valor, nullptr, 10) : 0;
    return ms > 0 ? ms : 30000;
}

} // namespace

// Texts in and out are 8-bit, of the ANSI code page. The answer stays the library's until the
// next call of the thread.
extern "C" __attribute__((visibility("default"))) const char* envioXML(const char* url, const char* xml, const char* usuario,
                                                                      const char* senha)
{
    static thread_local std::string resposta;
    resposta.clear();
    CURL* curl = curl_easy_init();
    if (!curl) return resposta.assign("FALHA: sem cliente HTTP").c_str();
    curl_slist* cabecalhos = curl_slist_append(nullptr, "Content-Type: text/xml; charset=windows-1252");
    std::string corpo;
    curl_easy_setopt(curl, CURLOPT_URL, url ? url : "");
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, xml ? xml : "");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, cabecalhos);
    curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
    curl_easy_setopt(curl, CURLOPT_USERNAME, usuario ? usuario : "");
    curl_easy_setopt(curl, CURLOPT_PASSWORD, senha ? senha : "");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, TempoLimiteMs());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Acumula);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &corpo);
    const CURLcode codigo = curl_easy_perform(curl);
    curl_slist_free_all(cabecalhos);
    curl_easy_cleanup(curl);
    if (codigo != CURLE_OK) return resposta.assign("FALHA na comunica\xe7\xe3o: ").append(curl_easy_strerror(codigo)).c_str();
    return resposta.assign(corpo).c_str();
}
