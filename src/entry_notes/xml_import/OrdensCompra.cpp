// The purchase orders attached to an import: the list, its upkeep, the order lookup's statement,
// the document numbers of key 99 and the direct-purchase flag.
#include "entry_notes/xml_import/MotorImportacao.h"
#include "entry_notes/xml_import/Preparada.h"
#include "entry_notes/xml_import/OrdensCompra.h"

#include "frame/ClausulaIn.h"
#include "frame/Texto.h"
#include "platform/Field.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

// The supplier's family: the suppliers of the issuer's CNPJ, of its head office (CGC_MATRIZ) and
// the head office's other branches, and those whose head office is the issuer. The index factor
// of an order is its index's value on the entry date, 1 when that is 0 or Null (a day without a
// rate); money in the mask the lists of the purchase side show.
const char* const kPesquisaOrdemCompra = R"(
SELECT substr(o.ano_ordem_compra::text || '/' || o.numero_ordem_compra::text, 1, 12) AS "Ordem Compra",
       o.numero_ordem AS "Documento",
       o.data_emissao AS "Data",
       substr(p.ano_processo::text || '/' || p.numero_processo::text, 1, 12) AS "Processo Compra",
       o.previsao_entrega AS "Previsão Entrega",
       current_date - CAST(o.previsao_entrega AS date) AS "Atraso",
       to_char(o.valor_total * f.fator, '999G999G999G999D99') AS "Valor",
       to_char(sum((i.quantidade - i.quantidade_recebida) * i.valor_unitario) * f.fator, '999G999G999G999D99') AS "Vr.Pendente",
       ix.descricao AS "Índice",
       to_char(o.valor_total, '999G999G999G999D99') AS "Valor Índice"
  FROM tulva_mat.ordem_compra o
  JOIN tulva_mat.item_compra i ON i.ano_ordem_compra = o.ano_ordem_compra AND i.numero_ordem_compra = o.numero_ordem_compra
  JOIN tulva_mat.material m ON m.codigo_material = i.codigo_material
  JOIN tulva_mat.grupo g ON g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo
  LEFT JOIN tulva_mat.processo_compra p ON p.ano_processo = o.ano_processo AND p.numero_processo = o.numero_processo
  LEFT JOIN tulva_fin.indice ix ON ix.codigo_indice = o.codigo_indice
 CROSS JOIN LATERAL (SELECT COALESCE(NULLIF(tulva_fin.valor_indice(o.codigo_indice, CAST(:data_emissao AS timestamp)), 0), 1) AS fator) f
 WHERE i.quantidade_recebida < i.quantidade AND i.aprovado = 1
   AND o.enviada = 1 AND o.aprovado = 'S' AND o.data_baixa IS NULL
   AND o.codigo_empresa = CAST(:codigo_empresa AS numeric)
   AND o.codigo_fornecedor IN (
       SELECT s.codigo_fornecedor FROM tulva_mat.fornecedor s
        WHERE s.cgc_matriz = CAST(:fornecedor AS varchar)
           OR EXISTS (SELECT 1 FROM tulva_mat.fornecedor e
                       WHERE e.cgc = CAST(:fornecedor AS varchar)
                         AND (s.cgc = e.cgc OR s.cgc_matriz = e.cgc_matriz OR s.cgc = e.cgc_matriz)))
 GROUP BY o.ano_ordem_compra, o.numero_ordem_compra, o.numero_ordem, o.data_emissao, p.ano_processo, p.numero_processo,
          o.previsao_entrega, o.valor_total, ix.descricao, f.fator
 ORDER BY o.ano_ordem_compra, o.numero_ordem_compra)";

namespace {

// The chosen order with its payment terms: the condition its supplier quoted in the order's
// purchase process, else the order's own payment forms.
const QString kOrdemEscolhida = uR"(
SELECT o.ano_ordem_compra, o.numero_ordem_compra, o.codigo_empenho,
       substr(COALESCE((SELECT c.descricao
                          FROM tulva_mat.processo_compra p
                          JOIN tulva_mat.cotacao_compra cc ON cc.sequencial_processo_compra = p.sequencial_processo_compra
                          JOIN tulva_mat.cotacao_compra_fornecedor cf
                            ON cf.id_cotacao_compra = cc.id_cotacao_compra AND cf.codigo_fornecedor = o.codigo_fornecedor
                          JOIN tulva_mat.condicao_pagamento_compra c ON c.sequencial_condicao_pagamento = cf.sequencial_condicao_pagamento
                         WHERE p.ano_processo = o.ano_processo AND p.numero_processo = o.numero_processo
                         ORDER BY cc.id_cotacao_compra DESC
                         LIMIT 1),
                       tulva_mat_pkg_ordem_compra.concatena_forma_pagamento(o.numero_ordem_compra, o.ano_ordem_compra)), 1, 40)
         AS prazo_pagamento
  FROM tulva_mat.ordem_compra o
 WHERE o.ano_ordem_compra::text || '/' || o.numero_ordem_compra::text = CAST(:ordem AS text))"_s;

const QString kNumeroOrdem = uR"(
SELECT numero_ordem FROM tulva_mat.ordem_compra
 WHERE ano_ordem_compra = CAST(:ano AS numeric) AND numero_ordem_compra = CAST(:numero AS numeric))"_s;

// Several attached orders may differ: the first in year and number order decides, so the answer
// does not depend on how the server happens to return them.
const QString kOrdemDireta = uR"(
SELECT direta FROM tulva_mat.ordem_compra
 WHERE ano_ordem_compra::text || '/' || numero_ordem_compra::text = ANY (CAST(:ordens AS text[]))
 ORDER BY ano_ordem_compra, numero_ordem_compra
 LIMIT 1)"_s;

const QString kOrdensConsolidadas = uR"(
SELECT caracter FROM tulva.clausula_in WHERE chave IN (98, 99) AND caracter IS NOT NULL GROUP BY caracter ORDER BY caracter)"_s;

} // namespace

QString textoNumero(const QVariant& v)
{
    // A text stays as written: "090" is a code, not the number 90.
    if (v.typeId() == QMetaType::QString) return v.toString();
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok && d == double(qint64(d))) return QString::number(qint64(d));
    return v.toString();
}

AnoNumeroOrdem anoNumeroOrdem(const QString& ordem)
{
    return {frame::TextoParaValor(ordem.mid(0, 4), 0), frame::TextoParaValor(ordem.mid(5), 0)};
}

QVariantList MotorImportacao::ordensListadas() const
{
    QVariantList ordens;
    for (const QString& o : OrdensCompra)
        if (!o.trimmed().isEmpty()) ordens << o.trimmed();
    return ordens;
}

void MotorImportacao::atualizaListaOrdemCompra()
{
    platform::MemDataset& d = RxMemoryOrdemCompra;
    OrdensCompra.clear();
    for (d.first(); !d.eof(); d.next())
        OrdensCompra << textoNumero(d[u"ANO_ORDEM_COMPRA"_s].value()) + u"/"_s + d[u"NUMERO_ORDEM_COMPRA"_s].asString();
    if (mostraOrdensCompra) mostraOrdensCompra();
}

platform::Params MotorImportacao::parametrosPesquisaOrdemCompra() const
{
    const QDate entrada = QDate::fromString(tela.edt_Data, u"dd/MM/yyyy"_s);
    return {{u"fornecedor"_s, CNPJEmitente},
            {u"data_emissao"_s, entrada.isValid() ? QVariant(entrada) : QVariant()},
            {u"codigo_empresa"_s, CodigoEmpresa}};
}

void MotorImportacao::adicionaOrdemCompra(const QString& ordem)
{
    if (perfil_.listaOrdens == ListaOrdens::Grade) {
        const platform::Result r = preparada(banco_, ordemEscolhida_, kOrdemEscolhida).exec({{u"ordem"_s, ordem}});
        if (r.rowCount() > 0) {
            platform::MemDataset& d = RxMemoryOrdemCompra;
            d.append();
            d[u"ANO_ORDEM_COMPRA"_s].setValue(r.value(0, 0));
            d[u"NUMERO_ORDEM_COMPRA"_s].setValue(textoNumero(r.value(0, 1)));
            d[u"CODIGO_EMPENHO"_s].setValue(r.value(0, 2));
            d[u"PRAZO_PAGAMENTO"_s].setValue(r.value(0, 3));
            d.post(); // the after-post rebuilds the lines
        }
        validaProdutosPara();
        return;
    }
    OrdensCompra << ordem;
    if (mostraOrdensCompra) mostraOrdensCompra();
    if (perfil_.listaOrdens == ListaOrdens::Memo) {
        validaProdutosPara();
        return;
    }
    // The oldest form fills the current row's product again and lists the orders' items.
    if (RxMemoryData.active() && RxMemoryData.recordCount() > 0) rxmDataProdutoChange();
    atualizaItensCompra();
}

void MotorImportacao::atualizaItensCompra()
{
    frame::LimpaClausulaIn(banco_, 0);
    QStringList linhas;
    for (const QVariant& o : ordensListadas()) linhas << o.toString();
    frame::GravaClausulaInTextos(banco_, 0, linhas);
    if (reabreItensCompra) reabreItensCompra();
}

void MotorImportacao::excluiOrdemCompra()
{
    if (RxMemoryOrdemCompra.recordCount() > 0) RxMemoryOrdemCompra.remove();
}

void MotorImportacao::limpaOrdensCompra()
{
    OrdensCompra.clear();
    if (mostraOrdensCompra) mostraOrdensCompra();
    if (perfil_.listaOrdens == ListaOrdens::MemoItensCompra) atualizaItensCompra();
}

QString MotorImportacao::retornaNumeroOrdem(const QString& ordem)
{
    const AnoNumeroOrdem o = anoNumeroOrdem(ordem);
    const platform::Result r = preparada(banco_, numeroOrdem_, kNumeroOrdem).exec({{u"ano"_s, o.ano}, {u"numero"_s, o.numero}});
    return r.rowCount() > 0 && !r.isNull(0, 0) ? r.value(0, 0).toString() : QString();
}

void MotorImportacao::verificaOrdemCompraDireta()
{
    const QVariantList ordens = ordensListadas();
    ordemCompraDireta = 0;
    if (ordens.isEmpty()) return;
    const platform::Result r = preparada(banco_, ordemDireta_, kOrdemDireta).exec({{u"ordens"_s, platform::arrayLiteral(ordens)}});
    ordemCompraDireta = r.rowCount() > 0 && !r.isNull(0, 0) && r.value(0, 0).toInt() == 1 ? 1 : 0;
}

void MotorImportacao::consolidaOrdensCompra()
{
    platform::MemDataset& d = RxMemoryOrdemCompra;
    if (!d.active() || d.recordCount() == 0) return;
    d.first();
    frame::LimpaClausulaIn(banco_, 99);
    frame::LimpaClausulaIn(banco_, 98);
    QStringList linhas;
    for (const QString& o : OrdensCompra)
        if (!o.trimmed().isEmpty()) linhas << o;
    frame::GravaClausulaInTextos(banco_, 98, linhas);
    OrdensCompra.clear();
    // Each order's document number: the row's year "/" number in the newest form, the whole line
    // the middle form's rows hold.
    QStringList documentos;
    const bool linhaInteira = perfil_.listaOrdens != ListaOrdens::Grade;
    for (d.first(); !d.eof(); d.next()) {
        const QString ordem = linhaInteira ? d[u"NUMERO_ORDEM_COMPRA"_s].asString()
                                           : textoNumero(d[u"ANO_ORDEM_COMPRA"_s].value()) + u"/"_s + d[u"NUMERO_ORDEM_COMPRA"_s].asString();
        const QString documento = retornaNumeroOrdem(ordem);
        if (!documento.isEmpty()) documentos << documento;
    }
    frame::GravaClausulaInTextos(banco_, 99, documentos);
    const platform::Result r = banco_.exec(kOrdensConsolidadas);
    for (int i = 0; i < r.rowCount(); ++i) OrdensCompra << r.value(i, 0).toString();
    if (mostraOrdensCompra) mostraOrdensCompra();
    validaProdutosPara();
}

} // namespace tulva::entry_notes::xml_import
