// The save's last phases: the links to the purchase orders of the order memo, the payable titles
// in due-date order with the advances attached, each title's cost split and approval, and the
// finish's referenced documents and transfer orders (all inside the save's unit).
#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/xml_import/GravacaoImportacao.h"
#include "entry_notes/xml_import/MotorImportacao.h"
#include "entry_notes/xml_import/Preparada.h"
#include "frame/Rotinas.h"
#include "platform/Abort.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/StoredProc.h"

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

namespace {

// The orders whose "year/number" is one of the memo's lines, each once.
const char* const kOrdensDoMemo = R"(
SELECT oc.ano_ordem_compra, oc.numero_ordem_compra
  FROM tulva_mat.ordem_compra oc
 WHERE (oc.ano_ordem_compra::text || '/' || oc.numero_ordem_compra::text) = ANY (CAST(:ordens AS text[]))
 ORDER BY oc.ano_ordem_compra, oc.numero_ordem_compra)";

// Q_InsereOrdemCompra: the link, and the orders' received quantities raised by the entry unless
// orders are settled at their closing from before the entry date.
const char* const kInsereOrdemCompra = R"(
WITH ligada AS (
  INSERT INTO tulva_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra)
  VALUES (CAST(:nota AS numeric), CAST(:ano AS numeric), CAST(:numero AS numeric))
  RETURNING sequencial_nota_entrada)
SELECT tulva_mat_pkg_nota_entrada.atualizaordemcompra(l.sequencial_nota_entrada, CAST(:ano AS numeric), CAST(:numero AS numeric))
  FROM ligada l
 WHERE NOT EXISTS (SELECT 1 FROM tulva.config_tulva c
                    WHERE c.inicio_baixa_oc_fechamento IS NOT NULL
                      AND c.inicio_baixa_oc_fechamento <= CAST(:data_entrada AS timestamp)))";

// Q_ParametroCobranca: the user's local collection company.
const char* const kParametroCobranca = R"(
SELECT codigo_empresa_local FROM tulva_fin.parametro_local_cobranca
 WHERE usuario = CAST(:usuario AS varchar) AND codigo_empresa = CAST(:codigo_empresa AS numeric))";

// The older forms' second choice: the company's local company for payables.
const char* const kEmpresaLocalParametro = R"(
SELECT codigo_empresa_local_tit_pagar FROM tulva_fin.parametros
 WHERE codigo_empresa = CAST(:codigo_empresa AS numeric) AND codigo_empresa_local_tit_pagar IS NOT NULL
 LIMIT 1)";

// Q_TituloPagar: a new title of the note.
const char* const kTituloPagar = R"(
INSERT INTO tulva_fin.titulo_pagar (
  sequencial_titulo_pagar, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor, numero_titulo,
  multa, mora_diaria, desconto, valor_pago, sequencial_especie_titulo, origem, abatimento, despesas, codigo_empresa,
  codigo_indice, numero_titulo_banco, desconto_diario, sequencial_nota_entrada, juros_multa, juros_mora, codigo_empresa_local)
VALUES (
  CAST(:sequencial AS numeric), CAST(:fornecedor AS numeric), CAST(:emissao AS timestamp), CAST(:vencimento AS timestamp),
  CAST(:vencimento AS timestamp), CAST(:valor AS numeric), CAST(:numero AS varchar), 0, 0, 0, 0,
  (SELECT p.sequencial_especie_default FROM tulva_mat.parametro_materiais p WHERE p.codigo_empresa = CAST(:codigo_empresa AS numeric)),
  'M', 0, 0, CAST(:codigo_empresa AS numeric),
  (SELECT n.codigo_indice FROM tulva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = CAST(:nota AS numeric)),
  '.', 0, CAST(:nota AS numeric), 0, 0, CAST(:empresa_local AS numeric)))";

const char* const kAnexaAdiantamento =
    "UPDATE TULVA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = CAST(:nota AS numeric) "
    "WHERE SEQUENCIAL_TITULO_PAGAR = CAST(:titulo AS numeric)";

// What the note's instalments have paid, its tax titles aside.
const char* const kPagoNasParcelas = R"(
SELECT COALESCE(SUM(VN.VALOR_PAGO), 0) AS VALOR
  FROM TULVA_MAT.VENCIMENTOS_NOTA VN, TULVA_FIN.TITULO_PAGAR TP
 WHERE VN.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR
   AND TP.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL
   AND VN.SEQUENCIAL_NOTA_ENTRADA = CAST(:nota AS numeric))";

const char* const kCustoTitulo =
    "SELECT tulva_mat_pkg_nota_entrada_custo.gera_custo_titulo_pagar(CAST(:nota AS numeric), CAST(:titulo AS numeric))";

const char* const kAprovaTitulo =
    "UPDATE TULVA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A' "
    "WHERE SEQUENCIAL_TITULO_PAGAR = CAST(:titulo AS numeric) AND SITUACAO_APROVACAO <> 'A'";

const char* const kOrdemTransferencia =
    "SELECT tulva_pcp_pkg_ordem_transferencia.atualiza_qtde_cx_nota_entrada(CAST(:nota AS numeric))";

} // namespace

void MotorImportacao::gravaOrdensCompraNota(double nota, const QDate& entrada)
{
    const QVariantList linhas = ordensListadas();
    if (linhas.isEmpty()) return;
    const platform::Result ordens = banco_.exec(QString::fromUtf8(kOrdensDoMemo), {{u"ordens"_s, platform::arrayLiteral(linhas)}});
    platform::Statement& insere = preparada(banco_, insereOrdemCompra_, QString::fromUtf8(kInsereOrdemCompra));
    for (int i = 0; i < ordens.rowCount(); ++i)
        insere.exec({{u"nota"_s, nota}, {u"ano"_s, ordens.value(i, 0)}, {u"numero"_s, ordens.value(i, 1)},
                     {u"data_entrada"_s, QDateTime(entrada, QTime(0, 0))}});
}

double MotorImportacao::empresaLocalCobranca()
{
    const platform::Result r = banco_.exec(QString::fromUtf8(kParametroCobranca),
                                           {{u"usuario"_s, frame::UsuarioBanco(banco_).trimmed()}, {u"codigo_empresa"_s, CodigoEmpresa}});
    if (r.rowCount() > 0 && !r.isNull(0, 0)) return r.value(0, 0).toDouble();
    if (!perfil_.gravacao.vinculos) {
        const platform::Result p = banco_.exec(QString::fromUtf8(kEmpresaLocalParametro), {{u"codigo_empresa"_s, CodigoEmpresa}});
        if (p.rowCount() > 0) return p.value(0, 0).toDouble();
    }
    return CodigoEmpresa;
}

void MotorImportacao::gravaTitulosNota(double nota, const QDate& entrada)
{
    if (!RxMTitulos.active() || RxMTitulos.recordCount() == 0) return;
    const GravacaoGeracao& g = perfil_.gravacao;
    const double empresaLocal = empresaLocalCobranca();
    platform::MemDataset& t = RxMTitulos;
    // The rows in due-date order (rows of one day keep the grid's order).
    std::vector<int> ordem(size_t(t.recordCount()));
    std::iota(ordem.begin(), ordem.end(), 0);
    const platform::Field& vencimento = t[u"DataVencimento"_s];
    std::stable_sort(ordem.begin(), ordem.end(),
                     [&](int a, int b) { return t.valueAt(a, vencimento).toDate() < t.valueAt(b, vencimento).toDate(); });
    const QString inativo = u"Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s;
    platform::Statement& insere = preparada(banco_, tituloPagar_, QString::fromUtf8(kTituloPagar));
    platform::Statement& custo = preparada(banco_, custoTitulo_, QString::fromUtf8(kCustoTitulo));
    // The document's total an attached advance is held within.
    nValotTotalNF = valorDocumento(cabecalho().ValorTotal);
    for (size_t i = 0; i < ordem.size(); ++i) {
        const int r = ordem[i];
        const auto campo = [&](const char* nome) { return t.valueAt(r, t[QString::fromLatin1(nome)]); };
        // The row's supplier, active.
        const QVariant fornecedor = campo("Fornecedor");
        const QVariant entidade = frame::BuscaValor(banco_, u"tulva_mat.fornecedor"_s, u"id_entidade"_s, u"codigo_fornecedor"_s, fornecedor);
        if (!frame::EntidadeAtiva(banco_, valorDocumentoObrigatorio(entidade.toString()))) {
            if (!g.recusaEmCaixa || ImportacaoMultiCTeAtiva) throw platform::Error(nNF + u" - "_s + inativo);
            platform::Messages::padrao(inativo, QMessageBox::Critical);
            platform::abortSilently();
        }
        double titulo = 0;
        const bool adiantamento = g.vinculos && t.findField(u"Adiantamento"_s) && campo("Adiantamento").toInt() == 1;
        if (adiantamento) {
            // An existing advance title attached to the note, within what the note may take.
            titulo = platform::valueOrZero(campo("SequencialTitulo"));
            banco_.exec(QString::fromUtf8(kAnexaAdiantamento), {{u"nota"_s, nota}, {u"titulo"_s, titulo}});
            const double pago = platform::valueOrZero(banco_.scalar(QString::fromUtf8(kPagoNasParcelas), {{u"nota"_s, nota}}));
            if (pago == 0 && nValotTotalNF == 0)
                throw platform::Error(nNF + u"Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!"_s);
            if (pago > nValotTotalNF)
                throw platform::Error(nNF + u"Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!"_s);
        } else {
            titulo = frame::ProximoSequencial(banco_, u"TULVA_FIN.SQ_TITULO_PAGAR"_s);
            insere.exec({{u"sequencial"_s, titulo},
                         {u"fornecedor"_s, fornecedor},
                         {u"emissao"_s, QDateTime(entrada, QTime(0, 0))},
                         {u"vencimento"_s, QDateTime(campo("DataVencimento").toDate(), QTime(0, 0))},
                         {u"valor"_s, platform::valueOrZero(campo("Valor"))},
                         {u"numero"_s, cabecalho().NumeroNota + u'-' + QString::number(i + 1)},
                         {u"codigo_empresa"_s, CodigoEmpresa},
                         {u"nota"_s, nota},
                         {u"empresa_local"_s, empresaLocal}});
        }
        // The title's cost split, and its approval as a replicated change; an advance row's
        // apply to the advance's own title.
        custo.exec({{u"nota"_s, nota}, {u"titulo"_s, titulo}});
        if (campo("Aprovado").toString() == u"1"_s)
            platform::replicated(banco_, platform::localReplication(),
                                 [&] { banco_.exec(QString::fromUtf8(kAprovaTitulo), {{u"titulo"_s, titulo}}); });
    }
}

void MotorImportacao::atualizaOrdemTransferencia(double nota)
{
    if (perfil_.geracao == Geracao::V1) return; // the oldest form has no transfer orders
    banco_.exec(QString::fromUtf8(kOrdemTransferencia), {{u"nota"_s, nota}});
}

} // namespace tulva::entry_notes::xml_import
