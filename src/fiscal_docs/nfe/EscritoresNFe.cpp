// The NF-e situation writers, each committed at once.
#include "fiscal_docs/nfe/EscritoresNFe.h"

#include "platform/Database.h"
#include "platform/Error.h"

#include <functional>

namespace tulva::fiscal_docs::nfe {

namespace {

// One unit of work, committed; a failure raises `texto` and the database's message.
void unidade(platform::Connection& banco, const QString& texto, const std::function<void()>& trabalho)
{
    try {
        platform::Transaction t(banco);
        trabalho();
        // Reached only if the work returned normally. When it throws, the transaction object is
        // destroyed uncommitted before the handler below runs.
        t.commit();
    } catch (const std::exception& e) {
        // The message is glued straight onto the text, so each caller ends its own with a
        // separator, mostly "\r" to put the database's words on a new line.
        throw platform::Error(texto + QString::fromUtf8(e.what()));
    }
}

// The parameter name must stay equal to the :id_nota placeholder of the statements that use it.
platform::Params id(double idNota) { return {{QStringLiteral("id_nota"), idNota}}; }

} // namespace

// Compares whole strings and letter case: "A" is authorised, but "a", an empty text or a word such
// as "REGISTRADA" gives Nenhum, for which processarRetornoNFe writes nothing.
EscritorNFe EscritorDaSituacao(const QString& situacao)
{
    if (situacao == u"A") return EscritorNFe::Autorizada;
    if (situacao == u"G") return EscritorNFe::Denegada;
    if (situacao == u"C") return EscritorNFe::Cancelada;
    if (situacao == u"P") return EscritorNFe::Processamento;
    if (situacao == u"D") return EscritorNFe::Digitacao;
    return EscritorNFe::Nenhum;
}

// Sets P whatever the note's situation was, so running it twice does no harm: the send does it
// before the post and again when the result is still P.
void setarSituacaoNFeProcessamento(platform::Connection& banco, double idNota)
{
    unidade(banco, QStringLiteral("Problemas ao setar a NFe em processamento\r"), [&] {
        banco.execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'P', usuario_transmissao = trim(tulva.usuario_banco()) "
                                     "WHERE id_nota_fiscal = :id_nota"),
                      id(idNota));
    });
}

// Runs in its own unit after P has been committed. If the procedure raises, the send stops and the
// note is left in P.
void validarRegraTransportadora(platform::Connection& banco, double idNota)
{
    unidade(banco, QStringLiteral("Problemas na Validação\r"), [&] {
        banco.execute(QStringLiteral("CALL tulva_nfe_pkg_nota_fiscal.validaregratransportadora(:id_nota)"), id(idNota));
    });
}

void setarSituacaoNFeAutorizada(platform::Connection& banco, const console::TRetornoManager& retorno)
{
    if (retorno.situacao != u"A") return;
    unidade(banco, QStringLiteral("Problemas ao setar a NFe para Autorizada\r"), [&] {
        // The date arrives as text and is read day first with a 24-hour clock: "05/03" is 5 March.
        // A text that doesn't fit makes the statement fail, and then neither the situation nor the
        // protocol is written.
        banco.execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'A', "
                                     "data_autorizacao = to_timestamp(:data, 'DD/MM/YYYY HH24:MI:SS'), "
                                     "numero_protocolo = :protocolo WHERE id_nota_fiscal = :id_nota"),
                      {{QStringLiteral("data"), retorno.dataAutorizacao},
                       {QStringLiteral("protocolo"), retorno.protocolo},
                       {QStringLiteral("id_nota"), retorno.id_documento}});
    });
}

// Kept apart from the authorisation, which gravaXml's caller commits first, so a failure here
// leaves the note in A with its protocol.
void gravarXMLNFe(platform::Connection& banco, double idNota, const QString& xml)
{
    unidade(banco, QStringLiteral("Problemas ao gravar o XML da NFe\r"), [&] {
        banco.execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET arquivo_nfe = :xml WHERE id_nota_fiscal = :id_nota"),
                      {{QStringLiteral("xml"), xml}, {QStringLiteral("id_nota"), idNota}});
    });
}

// Changes the letter alone. The emission form stays as it was, so callers that want form 1 back
// also call setarFormaEmissaoNFe.
void setarSituacaoNFeDigitacao(platform::Connection& banco, double idNota)
{
    unidade(banco, QStringLiteral("Problemas ao setar a NFe em digitação\r"), [&] {
        banco.execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = :id_nota"), id(idNota));
    });
}

void setarSituacaoNFeDenegada(platform::Connection& banco, double idNota)
{
    unidade(banco, QStringLiteral("Problemas ao setar a situação da NFe para Denegada!\r"), [&] {
        banco.execute(QStringLiteral("CALL tulva_nfe_pkg_nota_fiscal.denegar_nfe_facade(:id_nota)"), id(idNota));
    });
}

void setarFormaEmissaoNFe(platform::Connection& banco, double idNota, int codigo, const QString& justificativa)
{
    unidade(banco, QStringLiteral("Problemas ao setar a forma de Emissão para Contingência! "), [&] {
        // The cast gives the justification a definite type in the call, also when it comes empty,
        // as it does on each return to form 1.
        banco.execute(QStringLiteral("CALL tulva_nfe_pkg_nota_fiscal.setarformaemissao(:p_id_nota, :p_forma_emissao, "
                                     "CAST(:p_justificativa AS varchar))"),
                      {{QStringLiteral("p_id_nota"), idNota},
                       {QStringLiteral("p_forma_emissao"), codigo},
                       {QStringLiteral("p_justificativa"), justificativa}});
    });
}

NumeracaoNFe LeNumeracaoNFe(platform::Connection& banco, double idNota)
{
    const platform::Result r = banco.exec(QStringLiteral("SELECT numero_documento, serie, chave_acesso FROM tulva_nfe.nota_fiscal "
                                                         "WHERE id_nota_fiscal = :id_nota"),
                                          id(idNota));
    // An id without a row gives three empty strings, not an error; a note with an empty key then
    // matches no result line. The columns below follow the order of the struct's fields, so the
    // two must change together.
    if (r.rowCount() == 0) return {};
    return {r.value(0, 0).toString(), r.value(0, 1).toString(), r.value(0, 2).toString()};
}

} // namespace tulva::fiscal_docs::nfe
