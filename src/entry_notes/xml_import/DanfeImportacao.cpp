// The DANFE of an imported NF-e, fetched from the document manager and opened.
#include "entry_notes/xml_import/DanfeImportacao.h"

#include "entry_notes/xml_import/RegrasDadosXml.h"
#include "fiscal_docs/printing/BaixaPdf.h"
#include "frame/Arquivos.h"
#include "platform/Error.h"
#include "platform/Http.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

// Works in two requests: the first one's body is the PDF's address, the second downloads that PDF.
// The key is taken as given, without trimming.
QString BaixaDanfe(const frame::ParametrosXml& parametros, const QString& chave)
{
    // Static, so the pattern is compiled once, at the first call.
    static const QRegularExpression kChave(u"^[0-9]{44}$"_s);
    if (!kChave.match(chave).hasMatch())
        throw platform::Error(u"A chave de acesso \"%1\" não tem 44 dígitos: o DANFE não foi pedido."_s.arg(chave));
    const QString servidor = parametros.endereco();
    const platform::HttpRequest pedido = frame::PedidoManager(
        servidor, u"/ManagerAPIWeb/nfe/imprime"_s, {{u"ChaveNota"_s, chave}, {u"Url"_s, u"1"_s}}, parametros.login(),
        frame::TempoLimiteManagerMs(), frame::CertificadosManager());
    const platform::HttpResponse r = platform::HttpCall(pedido);
    if (r.status < 200 || r.status >= 300)
        throw platform::Error(u"O DANFE não foi obtido: o servidor %1 respondeu com o código HTTP %2."_s
                                  .arg(platform::HttpDestination(pedido.url))
                                  .arg(r.status));
    const QString endereco = QString::fromUtf8(r.body).trimmed();
    try {
        // The reply is checked before it is used as an address. An Error from this check or from
        // the download leaves with the same prefix, so the user reads in either case that the
        // DANFE was not obtained.
        verificaExcecaoRetorno(endereco, parametros.delimitador);
        return fiscal_docs::printing::BaixaPdfDoServidor(endereco, servidor, u"Manager eDoc"_s, chave);
    } catch (const platform::Error& e) {
        throw platform::Error(u"O DANFE não foi obtido: "_s + QString::fromUtf8(e.what()));
    }
}

void AbreDanfe(platform::Connection& banco, double empresa, const QString& chave)
{
    // Trimmed here because BaixaDanfe refuses a key with blanks around its 44 digits.
    const QString arquivo = BaixaDanfe(frame::CarregaParametrosXml(banco, empresa), chave.trimmed());
    if (!frame::AbreArquivo(arquivo)) throw platform::Error(u"O DANFE %1 não pôde ser aberto."_s.arg(arquivo));
}

} // namespace tulva::entry_notes::xml_import
