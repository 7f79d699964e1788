/*
 * Runs the printing of financial documents for selected notes, and a shorter run for CT-e. The
 * steps pass their selection through numbered keys in tulva.clausula_in rather than through
 * parameters: key 7 holds the chosen notes, which are then split into key 8 for duplicatas and key
 * 9 for boletos, and key 16 serves the CT-e. Each key has to be written before the query or form
 * that reads it. Guard objects restore the buttons, and for notes also empty the keys, when a run
 * ends early.
 */
#include "fiscal_docs/outputs/ExecucaoDocumentos.h"

#include "boleto_issuing/Duplicata.h"
#include "boleto_issuing/TF_eDocImpressaoBoleto.h"
#include "frame/ClausulaIn.h"
#include "frame/RotinaConfigurada.h"
#include "frame/Rotinas.h"
#include "platform/Abort.h"
#include "platform/Messages.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace tulva::fiscal_docs::outputs {

namespace {

// The notes of key 7, newest outgoing note first, with what decides their duplicata text.
const char* const kSqlDocumentosFinanceiros = R"(
    SELECT nf.codigo_empresa, r.distribuir, coalesce(tulva_ven.qtd_marchant_romaneio(p.sequencial_romaneio), 0) AS marchant,
           p.sequencial_romaneio,
           CASE WHEN ec.tipo = 'CA' THEN 'S' ELSE 'N' END AS duplicata, ns.sequencial_nota_saida,
           coalesce(e.ramo_atividade, '') AS ramo_atividade
      FROM tulva_nfe.nota_fiscal nf
      JOIN tulva_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal
      LEFT JOIN tulva_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido
      LEFT JOIN tulva_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio
      LEFT JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = coalesce(p.id_especie_cobranca, ns.id_especie_cobranca)
      LEFT JOIN tulva_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa
     WHERE nf.id_nota_fiscal IN (SELECT numero FROM tulva.clausula_in WHERE chave = 7)
     ORDER BY ns.sequencial_nota_saida DESC)";

} // namespace

namespace {

// The duplicata row's columns over a title t of a note nf and its customer c (city cid).
const char* const kColunasDuplicata = R"(
    SELECT t.sequencial_titulo_receber, nf.data_emissao, t.numero_titulo, t.data_vencimento, t.desconto, t.valor,
           t.data_desconto, nf.sequencial_nota_saida, nf.nota_saida, c.razao_social,
           concat_ws(' ', c.endereco, c.numero) AS endereco, c.cep, c.cpf_cnpj AS cgc, c.inscricao_estadual,
           coalesce(cid.descricao, c.cidade) AS descricao, coalesce(cid.uf, c.uf) AS uf, c.bairro, nf.codigo_cliente
      FROM tulva_fin.titulo_receber t
      JOIN tulva_fin.relacionamento_titulo_receber rt ON rt.sequencial_titulo_receber = t.sequencial_titulo_receber
      JOIN tulva_mat.nota_saida nf ON coalesce(rt.sequencial_nota_saida, nf.sequencial_nota_saida) = nf.sequencial_nota_saida
                                  AND coalesce(rt.sequencial_pedido, 0) = coalesce(nf.sequencial_pedido, 0)
      JOIN tulva_fin.cliente c ON c.codigo_cliente = nf.codigo_cliente
      LEFT JOIN tulva_fin.cidade cid ON cid.codigo_cidade = c.codigo_cidade)";

// The same columns from the note alone: %1 the title's number, %2 its due date, %3 the rows.
const char* const kColunasNota = R"(
    SELECT CAST(NULL AS numeric) AS sequencial_titulo_receber, nf.data_emissao, %1 AS numero_titulo, %2 AS data_vencimento,
           CAST(0 AS numeric) AS desconto, nf.valor_total_nota AS valor, CAST(NULL AS timestamp) AS data_desconto,
           nf.sequencial_nota_saida, nf.nota_saida, c.razao_social, concat_ws(' ', c.endereco, c.numero) AS endereco, c.cep,
           c.cpf_cnpj AS cgc, c.inscricao_estadual, coalesce(cid.descricao, c.cidade) AS descricao, coalesce(cid.uf, c.uf) AS uf,
           c.bairro, nf.codigo_cliente
      FROM tulva_mat.nota_saida nf
      JOIN tulva_fin.cliente c ON c.codigo_cliente = nf.codigo_cliente
      LEFT JOIN tulva_fin.cidade cid ON cid.codigo_cidade = c.codigo_cidade%3)";

} // namespace

// The four duplicata texts, each ending inside its WHERE clause: a layout appends its selection of
// the notes (alias nf) and its order.
QString SqlDuplicata(TextoDuplicata texto)
{
    // Each branch ends in a WHERE clause, with "WHERE true" where there is no condition of its
    // own, so that a layout can append its "AND ..." to any of them.
    switch (texto) {
    // No title is read here: note 1234 gets the number "1234-1", is due on its issue date and
    // carries the note's full value.
    case TextoDuplicata::Marchant:
        return QString::fromUtf8(kColunasNota).arg(u"nf.nota_saida || '-1'"_s, u"nf.data_emissao"_s, QString())
               + u"\n     WHERE true"_s;
    // Titles of every collection kind, unlike the last text below, which keeps only kind CA.
    case TextoDuplicata::MetodoC: return QString::fromUtf8(kColunasDuplicata) + u"\n     WHERE true"_s;
    // The due date is the issue date plus the instalment's days: a note of 10 March with 30 days
    // falls due on 9 April, and missing days count as 0. The joins are inner, so a note without an
    // order or a payment condition yields no row.
    case TextoDuplicata::SemTitulo:
        // One row per instalment of the order's payment condition, the note's whole value each.
        return QString::fromUtf8(kColunasNota)
                   .arg(u"CAST(nf.nota_saida AS text)"_s, u"nf.data_emissao + coalesce(pc.quantidade_dias, 0) * interval '1 day'"_s,
                        u"\n      JOIN tulva_ven.pedido p ON p.sequencial_pedido = nf.sequencial_pedido"
                        u"\n      JOIN tulva_ven.condicao_pagamento cp ON cp.sequencial_condicao_pagamento = p.sequencial_condicao_pagamento"
                        u"\n      JOIN tulva_ven.parcela_condicao pc ON pc.codigo_condicao_pagamento = cp.codigo_condicao_pagamento"_s)
               + u"\n     WHERE true"_s;
    // Leaves the switch for the shared ending below, which also serves any value not listed.
    case TextoDuplicata::ImpressaoDuplicata: break;
    }
    return QString::fromUtf8(kColunasDuplicata)
           + u"\n      JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca"
             u"\n     WHERE ec.tipo = 'CA'"_s;
}

// Orders without a matching representative drop out through the inner join. A romaneio without
// orders gives 0.
int PedidosComissaoTipo3(platform::Connection& banco, double romaneio)
{
    return banco.scalar(u"SELECT count(*) FROM tulva_ven.pedido p3"
                        u" JOIN tulva_fin.representante rp ON rp.codigo_representante = p3.codigo_representante"
                        u" WHERE p3.sequencial_romaneio = :romaneio AND rp.codigo_tipo_comissao = 3"_s,
                        {{u"romaneio"_s, romaneio}})
        .toInt();
}

namespace {

// The notes of key 7.
void verificaSelecaoAutorizada(platform::Connection& banco)
{
    QList<NotaImpressao> lidas;
    // Key 7 must already be written. Nulls are replaced so that the rule gets definite values: an
    // empty situation, emission form 1 and an empty number.
    const auto r = banco.exec(QStringLiteral("SELECT coalesce(situacao, ''), coalesce(forma_emissao, 1)::int, "
                                             "coalesce(numero_documento::text, '') FROM tulva_nfe.nota_fiscal "
                                             "WHERE id_nota_fiscal IN (SELECT numero FROM tulva.clausula_in WHERE chave = 7) "
                                             "ORDER BY id_nota_fiscal"));
    // Columns are read by position, in the order of NotaImpressao's members; the SELECT and the
    // struct have to change together.
    for (int i = 0; i < r.rowCount(); ++i) lidas.append({r.value(i, 0).toString(), r.value(i, 1).toInt(), r.value(i, 2).toString()});
    // The refusal is shown here and only then thrown, so callers of the run need not show it
    // again.
    if (const auto recusa = RecusaSelecaoAutorizada(lidas)) {
        platform::Messages::advertencia(*recusa);
        throw platform::Abort();
    }
}

// Keys 7, 8 and 9 cleared and the buttons on again however the run ends.
struct FimDaExecucao {
    // Both members are references, so the connection and the steps must outlive the guard.
    platform::Connection& banco;
    const PassosDocumentos& passos;
    ~FimDaExecucao()
    {
        // Clearing may fail, for instance on a broken connection. An exception leaving a
        // destructor would end the program, so it is swallowed, and the buttons below are still
        // released.
        try {
            for (int chave : {7, 8, 9}) frame::LimpaClausulaIn(banco, chave);
        } catch (...) {
        }
        if (passos.habilitarBotoes) passos.habilitarBotoes(true);
    }
};

} // namespace

QString SqlDocumentosFinanceiros() { return QString::fromUtf8(kSqlDocumentosFinanceiros); }

// Asks whether an open title exists and negates the answer. One open title among many gives false;
// notes without any title give true.
bool titulosReceberBaixados(platform::Connection& banco)
{
    return !banco
                .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM tulva_fin.relacionamento_titulo_receber rt "
                                       "JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber "
                                       "WHERE t.data_baixa IS NULL AND rt.sequencial_nota_saida IN "
                                       "(SELECT numero FROM tulva.clausula_in WHERE chave = 9))"))
                .toBool();
}

// Order matters throughout: the selection is written and checked first, then the text is chosen,
// the notes are split, and only after that is anything printed.
ResultadoDocumentos ExecutaDocumentosNFe(platform::Connection& banco, const QList<double>& notas, const PassosDocumentos& passos)
{
    ResultadoDocumentos resultado;
    const QString remessa = passos.tipoRemessaConta ? passos.tipoRemessaConta() : QStringLiteral("TM");
    // These types end here: the buttons, the keys and the print check are not touched, and the run
    // counts as concluded even when no sending step was supplied.
    if (remessa == u"PM" || remessa == u"PA") {
        if (passos.enviarBoletosPlugBoleto) passos.enviarBoletosPlugBoleto();
        resultado.concluido = true;
        return resultado;
    }
    // Any other type does nothing and returns with concluido still false.
    if (remessa != u"TM") return resultado;

    if (passos.habilitarBotoes) passos.habilitarBotoes(false);
    // From this point every exit, by return or by exception, clears the keys and releases the
    // buttons.
    FimDaExecucao fim{banco, passos};
    frame::LimpaClausulaIn(banco, 7);
    QVariantList ids;
    for (double n : notas) ids << n;
    frame::GravaClausulaInNumeros(banco, 7, ids);
    // The print check comes before anything is printed: a selection holding a note that may not
    // have its documents printed prints nothing.
    verificaSelecaoAutorizada(banco);
    // Sorted by descending outgoing note, so row 0 is the newest note and the last row the oldest;
    // both ends are used below.
    const auto financeiros = banco.exec(QString::fromUtf8(kSqlDocumentosFinanceiros));
    // One text serves the whole selection and is decided by the newest note alone. Without rows
    // the default ImpressaoDuplicata stays.
    if (financeiros.rowCount() > 0)
        resultado.texto = EscolheTextoDuplicata(financeiros.value(0, QStringLiteral("ramo_atividade")).toString(),
                                                financeiros.value(0, QStringLiteral("marchant")).toInt(),
                                                financeiros.value(0, QStringLiteral("distribuir")).toString(),
                                                PedidosComissaoTipo3(banco, financeiros.value(0, QStringLiteral("sequencial_romaneio")).toDouble()));
    resultado.sqlImpressaoDuplicata = SqlDuplicata(resultado.texto);

    frame::LimpaClausulaIn(banco, 8);
    frame::LimpaClausulaIn(banco, 9);
    QVariantList duplicatas, boletos;
    // Only collection kind CA gives "S". A note with no collection kind gets "N" from the query's
    // ELSE and goes to the boletos; of five notes with two of kind CA, two go to key 8 and three
    // to key 9.
    for (int i = 0; i < financeiros.rowCount(); ++i)
        (financeiros.value(i, QStringLiteral("duplicata")).toString() == u"S" ? duplicatas : boletos)
            << financeiros.value(i, QStringLiteral("sequencial_nota_saida"));
    // Keys 8 and 9 are filled before the form and the configured routine run, since those steps
    // are not handed the note lists themselves.
    frame::GravaClausulaInNumeros(banco, 8, duplicatas);
    frame::GravaClausulaInNumeros(banco, 9, boletos);
    resultado.notasDuplicata = int(duplicatas.size());
    resultado.notasBoleto = int(boletos.size());

    auto form = std::make_unique<boleto_issuing::TF_eDocImpressaoBoleto>();
    // The company comes from the last row, which is the oldest note of the selection.
    if (financeiros.rowCount() > 0)
        form->Empresa = financeiros.value(financeiros.rowCount() - 1, QStringLiteral("codigo_empresa")).toDouble();
    form->SetEnviaBoletoApenasSeNaoExistir(0);
    form->GerenciadorDocumentosAtivo = passos.gerenciador;

    if (!duplicatas.isEmpty()) {
        const QString configurado = frame::LeConfig(banco, QStringLiteral("imprime_duplicata")).toString();
        switch (ClassificaLayoutDuplicata(configurado)) {
        // No layout skips the duplicatas only; the boletos and the later steps still run.
        case LayoutDuplicata::Nenhum: break;
        // A refused layout ends the whole run, boletos included, and the guard cleans up.
        case LayoutDuplicata::Recusado:
            platform::Messages::advertencia(MensagemLayoutRecusado(configurado));
            throw platform::Abort();
        case LayoutDuplicata::Padrao: resultado.duplicataPadrao = boleto_issuing::VisualizaDuplicataPadrao(*form); break;
        case LayoutDuplicata::Rotina:
            // Only a failure to load the routine's library is turned into a message, after which
            // the run goes on to the boletos. Any other exception ends the run.
            try {
                frame::ChamaRotinaConfigurada(configurado.trimmed(), platform::ExportKind::ImpressaoDuplicata, passos.janela);
            } catch (const frame::ErroCarregandoDll&) {
                platform::Messages::erro(QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!"));
            }
            break;
        }
    }

    if (!boletos.isEmpty()) {
        // With no open title left the boletos are skipped with a warning, but the run continues
        // and still counts as concluded.
        if (titulosReceberBaixados(banco))
            platform::Messages::advertencia(QStringLiteral(
                "Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito direto no programa de "
                "Títulos a Receber."));
        else if (!passos.verificarHomologacaoBoletos || passos.verificarHomologacaoBoletos())
            {
            // Reached when the homologation check passes or none was supplied.
            form->GerenciarGeracaoBoleto(boleto_issuing::opVisualizar, true, false);
            resultado.boletosGerados = true;
        }
    }

    // The last note is the last of the caller's list, not of the sorted query.
    if (!notas.isEmpty() && passos.voucher) passos.voucher(notas.last());
    // The keys are emptied before the stub list is called. A failure here reaches the caller,
    // unlike in the guard, which clears them once more at the end.
    for (int chave : {7, 8, 9}) frame::LimpaClausulaIn(banco, chave);
    form.reset();
    if (passos.relacaoCanhotos) {
        try {
            passos.relacaoCanhotos();
        } catch (...) {
            // the stub list is a courtesy: its failure does not undo the run
        }
    }
    // Set only once all steps are through; an Abort leaves by exception and returns no result at
    // all.
    resultado.concluido = true;
    return resultado;
}

// Key 16 carries the selection to the steps the caller supplies. This function does not empty it
// afterwards, so the next run's clearing is what removes old numbers.
void ExecutaDocumentosCTe(platform::Connection& banco, const QList<double>& ctes, const PassosDocumentos& passos)
{
    if (passos.habilitarBotoes) passos.habilitarBotoes(false);
    // Releases the buttons when the function ends, also when one of the caller's steps throws.
    struct Religa {
        const PassosDocumentos& passos;
        ~Religa()
        {
            if (passos.habilitarBotoes) passos.habilitarBotoes(true);
        }
    } religa{passos};
    frame::LimpaClausulaIn(banco, 16);
    QVariantList ids;
    for (double c : ctes) ids << c;
    try {
        frame::GravaClausulaInNumeros(banco, 16, ids);
    } catch (const platform::Error&) {
        // a selection that cannot be written leaves the dialog with what was written
    }
    // The dialog comes first because the second step deals with the freight letters it printed.
    // Either step may be missing, and an exception from the first skips the second.
    if (passos.impressaoDocumentosCTe) passos.impressaoDocumentosCTe();
    if (passos.notasEntradaCartasFrete) passos.notasEntradaCartasFrete();
}

} // namespace tulva::fiscal_docs::outputs
