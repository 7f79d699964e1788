// The download of a document's PDF from the server that named it.
#include "fiscal_docs/printing/BaixaPdf.h"

#include "fiscal_docs/printing/RegrasImpressao.h"
#include "frame/Arquivos.h"
#include "platform/Error.h"
#include "platform/Http.h"

namespace tulva::fiscal_docs::printing {

// Judges the address, makes one request, then checks the status and the leading bytes, and writes
// the file as its last step, so each refusal leaves by exception with nothing saved.
QString BaixaPdfDoServidor(const QString& endereco, const QString& servidorUrl, const QString& nomeServidor,
                           const QString& nome)
{
    const QString url = endereco.trimmed();
    // The trimmed text is both judged here and requested below; the test must stay ahead of
    // HttpCall, or a refused address would already have been contacted.
    if (!EnderecoPdfPermitido(url, servidorUrl))
        throw platform::Error(QStringLiteral("o endereço do PDF não é do servidor do ") + nomeServidor + QStringLiteral(": ") +
                              platform::HttpDestination(url));
    platform::HttpRequest pedido;
    pedido.url = url;
    const platform::HttpResponse resposta = platform::HttpCall(pedido);
    if (resposta.status != 200)
        throw platform::Error(
            QStringLiteral("o servidor respondeu %1 ao download de %2").arg(resposta.status).arg(platform::HttpDestination(url)));
    // A 200 status may still carry an HTML page, which would otherwise be stored under a .pdf
    // name.
    if (!resposta.body.startsWith("%PDF-")) throw platform::Error(QStringLiteral("o arquivo recebido não é um PDF"));
    return frame::GravaDocumentoPrivado(nome, resposta.body, QStringLiteral(".pdf"));
}

} // namespace tulva::fiscal_docs::printing
