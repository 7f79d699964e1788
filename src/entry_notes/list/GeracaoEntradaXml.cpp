/*
 * Turns the ticked, authorised rows of a destined-documents list into entry notes, one import form
 * at a time. GeraEntradasXml checks the selection as a whole, has missing XML downloaded, then
 * passes each eligible row to GeraEntradaXML, which reads the stored document, validates it and
 * shows the form modally. ContextoGeracao carries what the steps share: the connection, the
 * company, the message output and the optional callbacks. Refusals go through Recusa, which writes
 * the reason and then aborts, so code after a call to it can rely on the tested condition.
 */
#include "entry_notes/list/GeracaoEntradaXml.h"

#include "entry_notes/base/ImportacaoDocumentoFornecedor.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Error.h"
#include "platform/XmlSchema.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::list {

namespace {

const QString kVersaoNaoSuportada = u"Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!"_s;

[[noreturn]] void Recusa(ContextoGeracao& c, const QString& texto)
{
    c.escreve(texto, kCorErro);
    platform::abortSilently();
}

bool Autorizada(const DocumentoDestinado& d) { return d.marcado && d.situacao == u"AUTORIZADA"_s; }

} // namespace

QString VersaoXML(const QByteArray& texto, const QString& especie, const QString& atual)
{
    // For any species but NFE, atual is ignored and the version comes from the cteProc element's
    // versao attribute.
    if (especie != u"NFE"_s) return platform::xmlAttribute(texto, u"cteProc"_s, u"versao"_s);
    QString versao = atual;
    if (texto.contains("versao=\"2.00\"")) versao = u"2.00"_s;
    else if (texto.contains("versao=\"3.10\"")) versao = u"3.10"_s;
    // Tested last and without an else, so 4.00 wins when several versions appear: a text holding
    // both versao="3.10" and versao="4.00" gives 4.00. With none of the three, atual is returned
    // unchanged.
    if (texto.contains("versao=\"4.00\"")) versao = u"4.00"_s;
    return versao;
}

int QuantidadeAutorizadaSelecionada(const std::vector<DocumentoDestinado>& linhas)
{
    // A ticked row in another situation is not counted: 12 ticked rows of which 3 are not
    // AUTORIZADA give 9, which is within the limit of 10 in GeraEntradasXml.
    return int(std::count_if(linhas.begin(), linhas.end(), Autorizada));
}

bool EventoImpedeEntrada(const QString& evento)
{
    // The codes are matched exactly, so an empty event does not block the entry.
    static const QStringList impedem{u"3"_s, u"4"_s, u"DO"_s, u"OR"_s, u"X"_s};
    return impedem.contains(evento);
}

void GeraEntradasXml(ContextoGeracao& c, const std::vector<DocumentoDestinado>& linhas)
{
    const int n = QuantidadeAutorizadaSelecionada(linhas);
    if (n == 0) Recusa(c, u"Nenhuma nota foi selecionada para gerar a entrada!"_s);
    // Exactly 10 rows still pass. Both limits are tested before limpa and the download, so a
    // refused selection starts neither.
    if (n > 10) Recusa(c, u"Não é permitido selecionar mais que 10 notas simultaneamente!"_s);
    // The console keeps no unit open between commands; one open now is a fault elsewhere, and
    // committing it here would write work nobody confirmed.
    if (c.banco.inTransaction())
        throw platform::Error(u"Há uma transação aberta na sessão: a geração de entradas não foi iniciada."_s);
    if (c.limpa) c.limpa();

    // The rows not yet downloaded: announced, then one download for the whole run.
    bool baixar = false;
    for (const DocumentoDestinado& d : linhas) {
        // Only the exact text "Não" asks for a download; any other value, even an empty one,
        // counts as already downloaded.
        if (!Autorizada(d) || d.xmlBaixado != u"Não"_s) continue;
        c.escreve(u"O XML está sendo baixado. É necessário aguardar o fim do download. Chave de acesso: "_s + d.chave, kCorAviso);
        baixar = true;
    }
    if (baixar && c.baixaXmls) c.baixaXmls();

    for (const DocumentoDestinado& d : linhas) {
        if (!Autorizada(d)) continue;
        // Stays true on both refused branches, so such a row gets its specific reason and then the
        // general line below, and the loop goes on.
        bool falhou = true;
        if (d.xmlBaixado == u"Não"_s) {
            c.escreve(u"XML não encontrado! Chave de acesso: "_s + d.chave, kCorErro);
        } else if (EventoImpedeEntrada(d.evento)) {
            c.escreve(u"Não é permitido gerar entrada quando o evento do Manifesto é \"Desconhecimento da Operação\", "
                      "\"Operação não realizada\" ou \"Desacordo(CTe)\"! Chave de acesso: "_s + d.chave,
                      kCorErro);
        } else {
            // A refusal in here aborts instead of returning: the remaining rows are not tried and
            // the closing pesquisa does not run. Forms already handled for earlier rows are not
            // undone by this loop.
            GeraEntradaXML(c, d.chave, d.especie);
            falhou = false;
        }
        if (falhou) c.escreve(u"Não foi gerado Entrada para a Chave de acesso: "_s + d.chave, kCorErro);
    }
    if (c.pesquisa) c.pesquisa();
}

void GeraEntradaXML(ContextoGeracao& c, const QString& chave, const QString& especie)
{
    const auto& fabrica = FabricaImportacao();
    // Without a registered factory no form can be built, so this stops before any query.
    if (!fabrica) Recusa(c, QString::fromUtf8(kImportacaoIndisponivel));
    const QString uf = c.banco.scalar(u"SELECT uf FROM tulva_fis.empresa WHERE codigo_empresa = :empresa"_s,
                                      {{u"empresa"_s, c.empresa}})
                           .toString();
    const bool nfe = especie == u"NFE"_s;
    std::unique_ptr<ImportacaoDocumentoFornecedor> importacao;
    QByteArray texto;

    // Reading the stored document and, for an NF-e, its checks: a refusal here is written, and
    // then written again through the step's own handler, which ends the command.
    try {
        // Several rows may hold the same key; the lowest id_mde_xmlnfe is the one used.
        const auto lido = c.banco.exec(u"SELECT arquivo_xml FROM tulva_fis.mde_xmlnfe WHERE chave = :chave"
                                       " ORDER BY id_mde_xmlnfe LIMIT 1"_s,
                                       {{u"chave"_s, chave.trimmed()}});
        if (lido.rowCount() == 0)
            Recusa(c, u"Erro ao importar XML do CTe: Chave de Acesso: "_s + chave + u" não encontrada!"_s);
        texto = lido.value(0, 0).toString().toUtf8();
        // The stored text reaches the import form only once it passes its published schema (a
        // CT-e 3.00, without one at hand, well-formed with its key).
        platform::readSupplierDocument(texto, nfe ? platform::SupplierDocumentKind::NFe : platform::SupplierDocumentKind::CTe);
        if (!nfe) {
            const QString versao = VersaoXML(texto, especie);
            // The version is checked before the factory is called, so an unsupported document
            // never gets a form.
            if (versao != u"4.00"_s && versao != u"3.00"_s) Recusa(c, kVersaoNaoSuportada);
            importacao = fabrica(c.banco, c.dono);
            importacao->carrega(texto, especie);
        } else {
            if (VersaoXML(texto, especie) != u"4.00"_s) Recusa(c, kVersaoNaoSuportada + u" Chave de Acesso: "_s + chave);
            importacao = fabrica(c.banco, c.dono);
            importacao->CodigoEmpresa = c.empresa;
            importacao->UfEmpresa = uf;
            importacao->nChaveAcesso = chave;
            importacao->carrega(texto, especie);
            // Runs after carrega, as does the supplier lookup, which needs the issuer's CNPJ from
            // the loaded document.
            const QString duplicada = NotaJaImportada(c.banco, c.empresa, chave.trimmed());
            if (!duplicada.isEmpty()) Recusa(c, duplicada + u"\r\nChave de Acesso: "_s + chave);
            const std::optional<double> fornecedor = FornecedorPorCnpj(c.banco, importacao->CNPJEmitente());
            if (!fornecedor) Recusa(c, u"Fornecedor não cadastrado! Chave de Acesso: "_s + chave);
            // The dereference relies on Recusa not returning when no supplier was found.
            importacao->codigo_fornecedor = *fornecedor;
        }
    } catch (const platform::Abort& e) {
        Recusa(c, u"Erro ao importar XML: "_s + QString::fromUtf8(e.what()) + u" - Chave de Acesso: "_s + chave);
    } catch (const std::exception& e) {
        Recusa(c, u"Erro ao importar XML: "_s + QString::fromUtf8(e.what()) + u" - Chave de Acesso: "_s + chave);
    }

    const QString versao = VersaoXML(texto, especie);
    // Outside the try block, so a refusal here is written once, not a second time by the handlers
    // above.
    if (!((nfe && versao == u"4.00"_s) || (!nfe && (versao == u"3.00"_s || versao == u"4.00"_s))))
        Recusa(c, kVersaoNaoSuportada + u" Chave de Acesso: "_s + chave);
    // A CT-e gets its company, state and key only here, after carrega; an NF-e had them set before
    // loading. All must be in place before mostraModal, and the form is destroyed when this
    // function returns.
    importacao->CodigoEmpresa = c.empresa;
    importacao->UfEmpresa = uf;
    importacao->nChaveAcesso = chave;
    importacao->nEspecie = especie;
    importacao->lista = c.lista;
    importacao->mostraModal();
}

} // namespace tulva::entry_notes::list
