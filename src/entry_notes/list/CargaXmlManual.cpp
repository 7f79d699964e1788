#include "entry_notes/list/CargaXmlManual.h"

#include "platform/Http.h"
#include "platform/XmlSchema.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::list {

QString RecusaCargaXml(const QByteArray& arquivo)
{
    const platform::XmlDocumentInfo info = platform::inspectXml(arquivo);
    if (!info.wellFormed) return u"Arquivo XML recusado: "_s + info.error;
    const bool conhecido = info.version == u"4.00"_s
                           && (info.root == u"nfeProc"_s || info.root == u"NFe"_s || info.root == u"cteProc"_s || info.root == u"CTe"_s);
    const QString esquema = conhecido ? platform::schemaForDocument(info.root, info.version) : QString();
    if (esquema.isEmpty()) return u"Arquivo XML recusado: o arquivo não é uma NF-e nem um CT-e da versão 4.00."_s;
    const QString erros = platform::XmlSchema(esquema).errors(arquivo);
    if (erros.isEmpty()) return {};
    return u"Arquivo XML recusado: "_s + erros.section(u'\n', 0, 0);
}

bool CarregaXmlManual(const QByteArray& arquivo, const frame::ConexaoEdoc& conexao,
                      const std::function<void(const LinhaResultado&)>& saida)
{
    const QString recusa = RecusaCargaXml(arquivo);
    if (!recusa.isEmpty()) {
        saida({recusa, CorResultado::Vermelho});
        return false;
    }
    saida({u"Tentando importar arquivo XML para o eDoc..."_s, CorResultado::Azul});
    platform::HttpRequest pedido = conexao.pedido(u"/ManagerAPIWeb/nfe/importa"_s);
    pedido.method = "POST";
    pedido.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/x-www-form-urlencoded")));
    pedido.body = "arquivo=" + arquivo.toPercentEncoding();
    QString resposta;
    try {
        const platform::HttpResponse r = platform::HttpCall(pedido);
        if (r.status < 200 || r.status >= 300) {
            saida({u"Erro na comunicação com o Manager eDOC"_s, CorResultado::Vermelho});
            return false;
        }
        resposta = QString::fromUtf8(r.body);
    } catch (const platform::HttpError&) {
        saida({u"Erro na comunicação com o Manager eDOC"_s, CorResultado::Vermelho});
        return false;
    }
    saida({resposta, CorResultado::Roxo});
    if (!resposta.contains(u"OK"_s)) return false;
    saida({u"Atualize a pesquisa (F3), e importe Notas de Entrada."_s, CorResultado::Azul});
    return true;
}

} // namespace tulva::entry_notes::list
