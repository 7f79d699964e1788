// The CF-e document text of a point-of-sale receipt: three block queries, each row written up to
// its FIM column.
#include "fiscal_docs/receipts/TextoCFeSAT.h"

#include "fiscal_docs/receipts/LeiturasSAT.h"
#include "fiscal_docs/text/EscritorTx2.h"
#include "platform/Error.h"

namespace tulva::fiscal_docs::receipts {

namespace {

// The header (Q_TagsSAT). Homologation: the PDV parameters' environment is 2, and the software
// house, the company and its registration are the test values. The customer's address lines come
// from the rural property when the receipt has one; an unidentified consumer has none.
const char* const kCabecalho = R"(
SELECT trim(pe.sat_versao) AS "versaoDadosEnt_A03",
       CASE WHEN h.homologacao THEN '22222222222222' ELSE p.cnpj_software_house END AS "CNPJ_B11",
       trim(pdv.sat_sign_ac) AS "signAC_B12",
       lpad(c.sequencial_pdv::text, 3, '0') AS "numeroCaixa_B14",
       CASE WHEN h.homologacao THEN '11111111111111' ELSE lpad(tulva_pdv.so_numero(e.cgc), 14, '0') END AS "CNPJ_C02",
       CASE WHEN h.homologacao THEN '111111111111' ELSE coalesce(tulva_pdv.so_numero(e.inscricao_estadual), ' ') END AS "IE_C12",
       ' ' AS "IM_C13",
       ' ' AS "cRegTribISSQN_C15",
       'N' AS "indRatISSQN_C16",
       CASE WHEN prp.cnpj_propriedade IS NOT NULL
            THEN CASE WHEN c.cpf IS NOT NULL THEN tulva_pdv.so_numero(prp.cnpj_propriedade) END
            WHEN c.cpf IS NULL OR c.cpf = '00000000000' OR (length(c.cpf) = 14 AND cli.uf = 'EX') THEN ' '
            WHEN length(c.cpf) = 14 THEN c.cpf
            ELSE ' ' END AS "CNPJ_E02",
       CASE WHEN prp.cnpj_propriedade IS NULL AND length(c.cpf) < 14 AND c.cpf <> '00000000000'
             AND coalesce(cli.uf, '') <> 'EX' THEN c.cpf END AS "CPF_E03",
       cli.razao_social AS "XNOME_E04",
       CASE WHEN d.identificado THEN trim(CASE WHEN d.rural THEN prp.endereco ELSE cli.endereco END) END AS "xLgr_G02",
       CASE WHEN d.identificado
            THEN coalesce(nullif(trim(CASE WHEN d.rural THEN prp.numero ELSE cli.numero END), ''), 'S/N') END AS "nro_G03",
       NULL AS "xCpl_G04",
       CASE WHEN d.identificado THEN trim(CASE WHEN d.rural THEN prp.bairro ELSE cli.bairro END) END AS "xBairro_G05",
       CASE WHEN d.identificado THEN initcap(trim(CASE WHEN d.rural THEN prp.cidade ELSE cli.cidade END)) END AS "xMun_G06",
       CASE WHEN d.identificado THEN CASE WHEN d.rural THEN prp.uf ELSE cli.uf END END AS "UF_G07",
       (SELECT tulva_pdv.format_valor_nfce(CASE WHEN sum(i.valor_aproximado_tributos) > 0 THEN sum(i.valor_aproximado_tributos)
                                                ELSE sum(i.valor_total_tributos) END, 2)
          FROM tulva_pdv.cupom_item i WHERE i.id_cupom = c.id_cupom) AS "vCFeLei12741_W22",
       c.id_cupom AS fim
  FROM tulva_pdv.cupom c
  LEFT JOIN tulva_pdv.parametros p ON p.codigo_empresa = c.codigo_empresa
  LEFT JOIN tulva_pdv.empresa e ON e.codigo_empresa = c.codigo_empresa
  LEFT JOIN tulva_pdv.parametro_empresa pe ON pe.codigo_empresa = c.codigo_empresa
  LEFT JOIN tulva_pdv.pdv pdv ON pdv.codigo_empresa = c.codigo_empresa AND pdv.sequencial_pdv = c.sequencial_pdv
  LEFT JOIN tulva_pdv.cliente cli ON cli.codigo_cliente = c.codigo_cliente
  LEFT JOIN tulva_pdv.propriedade_rural prp ON prp.id_propriedade_rural = c.id_propriedade_rural
 CROSS JOIN LATERAL (SELECT coalesce(p.identificacao_ambiente_nfce, 0) = 2 AS homologacao) h
 CROSS JOIN LATERAL (SELECT coalesce(c.cpf, '') <> '00000000000' AS identificado,
                            prp.id_propriedade_rural IS NOT NULL AS rural) d
 WHERE c.id_cupom = CAST(:id_cupom AS numeric))";

// The items (Q_TagsSatItem), numbered in their order. k: which ICMS and PIS/COFINS groups the
// item's codes fill. A Simples item's CSOSN is written whole: its three digits are the code.
#define TULVA_CST_NORMAL "'000','010','020','030','040','041','050','051','060','070','090','100','110','120','130','140','141'," \
                         "'150','151','160','170','190','200','210','220','230','240','241','250','251','260','270','290'"
// Each alias before fim becomes a tag name in the text, so renaming one changes the document, and
// fim must stay last. The codes choose the groups: '020' writes CST 20 with its rate, '040' writes
// CST 40 without one, '102' writes only the origin and CSOSN 102, and '900' writes the origin,
// CSOSN and rate. PIS and COFINS percentages are divided by 100, so 1.65 goes out as 0.0165. Item
// and sale discounts are summed, 1.50 and 0.50 giving 2.00. The macro's list is joined into the
// query by adjacent string literals.
const char* const kItens = R"(
SELECT row_number() OVER (ORDER BY i.sequencial_ins) AS "nItem_H02",
       i.codigo_produto AS "cProd_I02",
       NULL AS "cEAN_I03",
       pr.descricao AS "xProd_I04",
       CASE WHEN trim(pr.ncm) = '99' THEN '99' ELSE lpad(trim(replace(pr.ncm, '.', '')), 8, '0') END AS "NCM_I05",
       lpad(nullif(trim(replace(pr.cest, '.', '')), ''), 7, '0') AS "CEST_I05C",
       i.codigo_natureza_operacao AS "CFOP_I06",
       pr.unidade AS "uCom_I07",
       tulva_pdv.format_valor_nfce(i.quantidade, 4) AS "qCom_I08",
       tulva_pdv.format_valor_nfce(i.valor_unitario, 2) AS "vUnCom_I09",
       'A' AS "indRegra_I11",
       CASE WHEN coalesce(i.valor_desconto, 0) = 0 AND coalesce(i.valor_desconto_venda, 0) = 0 THEN NULL
            ELSE tulva_pdv.format_valor_nfce(coalesce(i.valor_desconto, 0) + coalesce(i.valor_desconto_venda, 0), 2) END AS "vDesc_I12",
       CASE WHEN coalesce(i.valor_acrescimo, 0) = 0 AND coalesce(i.valor_acrescimo_venda, 0) = 0 THEN NULL
            ELSE tulva_pdv.format_valor_nfce(coalesce(i.valor_acrescimo, 0) + coalesce(i.valor_acrescimo_venda, 0), 2) END AS "vOutro_I13",
       tulva_pdv.format_valor_nfce(CASE WHEN i.valor_aproximado_tributos > 0 THEN i.valor_aproximado_tributos
                                        ELSE i.valor_total_tributos END, 2) AS "VITEM12741_M02",
       CASE WHEN k.origem THEN CASE WHEN i.origem = 9 THEN 0 ELSE i.origem END END AS "Orig_N06",
       CASE WHEN k.normal THEN right(i.icms_cst, 2) END AS "CST_N07",
       CASE WHEN k.aliquota THEN tulva_pdv.format_valor_nfce(i.icms_aliquota, 2) END AS "pICMS_N08",
       CASE WHEN k.simples THEN i.icms_cst END AS "CSOSN_N10",
       i.pis_cst AS "CST_Q07",
       CASE WHEN k.pis_base THEN tulva_pdv.format_valor_nfce(i.pis_base_calculo, 2) END AS "vBC_Q08",
       CASE WHEN k.pis_base THEN tulva_pdv.format_valor_nfce(i.pis_aliquota / 100, 4) END AS "pPIS_Q09",
       CASE WHEN i.pis_cst = '03' THEN i.quantidade::text END AS "qBCProd_Q11",
       CASE WHEN i.pis_cst = '03' THEN tulva_pdv.format_valor_nfce(i.pis_valor, 2) END AS "vAliqProd_Q12",
       i.cofins_cst AS "CST_S07",
       CASE WHEN k.cofins_base THEN tulva_pdv.format_valor_nfce(i.cofins_base_calculo, 2) END AS "vBC_S08",
       CASE WHEN k.cofins_base THEN tulva_pdv.format_valor_nfce(i.cofins_aliquota / 100, 4) END AS "pCOFINS_S09",
       CASE WHEN i.cofins_cst = '03' THEN tulva_pdv.format_valor_nfce(i.quantidade, 2) END AS "qBCProd_S11",
       CASE WHEN i.cofins_cst = '03' THEN tulva_pdv.format_valor_nfce(i.cofins_valor, 2) END AS "vAliqProd_S12",
       NULL AS "vDeducISSQN_U02", NULL AS "vAliq_U04", NULL AS "cMunFG_U06", NULL AS "cListServ_U07",
       NULL AS "cServTribMun_U08", NULL AS "cNatOp_U09", NULL AS "indIncFisc_U10", NULL AS "infAdProd_V01",
       i.sequencial_ins AS fim
  FROM tulva_pdv.cupom_item i
  LEFT JOIN tulva_pdv.produto pr ON pr.codigo_produto = i.codigo_produto
 CROSS JOIN LATERAL (
       SELECT i.icms_cst IN ()" TULVA_CST_NORMAL R"(, '101', '102', '201', '202', '500', '900') AS origem,
              i.icms_cst IN ()" TULVA_CST_NORMAL R"() AS normal,
              i.icms_cst IN ('000', '010', '020', '051', '070', '090', '100', '110', '120', '151', '170', '190', '200',
                             '210', '220', '251', '270', '290', '900') AS aliquota,
              i.icms_cst IN ('101', '102', '201', '202', '500', '900') AS simples,
              i.pis_cst IN ('01', '02') OR i.pis_cst NOT IN ('01', '02', '03', '04', '06', '07', '08', '09') AS pis_base,
              i.cofins_cst IN ('01', '02') OR i.cofins_cst NOT IN ('01', '02', '03', '04', '06', '07', '08', '09') AS cofins_base) k
 WHERE i.id_cupom = CAST(:id_cupom AS numeric)
 ORDER BY i.sequencial_ins)";

// The payments (Q_TagsRecebCupom), three sets in this order: TEF card payments (origin "T" with
// an operation "CRT" and none "CNC") other than cash, typed payments other than cash, typed cash.
// The receipt's change is added to its first cash payment only, so that two cash payments do not
// count it twice.
const char* const kPagamentos = R"(
SELECT fp.codigo_forma_pgto_sefaz AS "cMP_WA03",
       tulva_pdv.format_valor_nfce(r.valor + CASE WHEN k.conjunto = 3 AND k.primeiro_dinheiro THEN coalesce(c.valor_troco, 0) ELSE 0 END,
                                   2) AS "vMP_WA04",
       NULL AS "cAdmC_WA05",
       r.id_cupom_recebimento AS fim
  FROM tulva_pdv.cupom c
  JOIN tulva_pdv.cupom_recebimento r ON r.id_cupom = c.id_cupom
  JOIN tulva_pdv.forma_pagamento fp ON fp.id_forma_pagamento = r.id_forma_pagamento
 CROSS JOIN LATERAL (
       SELECT r.origem = 'T'
              AND EXISTS (SELECT 1 FROM tulva_pdv.cupom_recebimento_tef o
                           WHERE o.id_cupom_recebimento = r.id_cupom_recebimento AND o.operacao = 'CRT')
              AND NOT EXISTS (SELECT 1 FROM tulva_pdv.cupom_recebimento_tef o
                               WHERE o.id_cupom_recebimento = r.id_cupom_recebimento AND o.operacao = 'CNC') AS tef,
              coalesce(r.origem, 'M') = 'M' AS manual,
              coalesce(fp.codigo_forma_pgto_sefaz, '') = '01' AS dinheiro) f
 CROSS JOIN LATERAL (
       SELECT CASE WHEN f.tef AND NOT f.dinheiro THEN 1 WHEN f.manual AND NOT f.dinheiro THEN 2 WHEN f.manual THEN 3 END AS conjunto,
              r.id_cupom_recebimento = (SELECT min(r2.id_cupom_recebimento)
                                          FROM tulva_pdv.cupom_recebimento r2
                                          JOIN tulva_pdv.forma_pagamento f2 ON f2.id_forma_pagamento = r2.id_forma_pagamento
                                         WHERE r2.id_cupom = c.id_cupom AND coalesce(r2.origem, 'M') = 'M'
                                           AND f2.codigo_forma_pgto_sefaz = '01') AS primeiro_dinheiro) k
 WHERE c.id_cupom = CAST(:id_cupom AS numeric)
   AND k.conjunto IS NOT NULL
 ORDER BY k.conjunto, r.id_cupom_recebimento)";

// The text's blocks: the keyword lines around each row and the query.
struct BlocoCFe {
    // Written before and after each row of the block; left empty when the block has no keyword
    // lines of its own, as for the header.
    QString abre, fecha;
    // Also identifies the block: GerarTX2Sat compares this pointer with kCabecalho to recognise
    // the header, so the entry must hold that constant itself and not a copy of its text.
    const char* sql;
};
// The array's order is the order of the text. The header stays first, so a receipt that does not
// exist is refused before the items and payments are queried. In the payments, the change goes to
// the cash payment with the lowest id: cash of 50 and 20 with a change of 5 gives 55 and 20.
const BlocoCFe kBlocos[] = {
    {{}, {}, kCabecalho},
    {text::kIncluirItem, text::kSalvarItem, kItens},
    {text::IncluirParte(QStringLiteral("PAGAMENTO")), text::SalvarParte(QStringLiteral("PAGAMENTO")), kPagamentos},
};

} // namespace

// Turns one row into "name=value" lines, taking the tag names from the query's own column names.
// Adding a tag to the document therefore needs only a new column placed before FIM in its query;
// no list of tags is kept here.
void GerarTags(QStringList& lista, const platform::Result& resultado, int linha)
{
    QStringList prefixos;
    // Without a FIM column the whole row is written; the loop below lowers this limit when it
    // finds one.
    int fim = resultado.columnCount();
    for (int coluna = 0; coluna < resultado.columnCount(); ++coluna) {
        const QString nome = resultado.columnName(coluna);
        // Compared in upper case because the queries write the alias unquoted and PostgreSQL
        // returns it as "fim". Columns from this one on are not written, so it can carry a row's
        // id without reaching the document.
        if (nome.toUpper() == u"FIM") {
            fim = coluna;
            break;
        }
        // One prefix for each column in the same order, so prefix and column share an index. A
        // payment row gives "cMP_WA03=", "vMP_WA04=" and "cAdmC_WA05=", with fim at 3.
        prefixos.append(nome + u'=');
    }
    // The row goes to a list of its own first, so that the character replacement touches only
    // these lines and not what earlier rows or the keyword lines already put in `lista`.
    QStringList linhas;
    text::escreverTags(linhas, resultado, linha, prefixos, 0, fim);
    // The replacement runs over the whole line, tag name included, just before it joins the
    // document.
    for (const QString& l : std::as_const(linhas)) lista.append(ReplaceCaracteres(l));
}

// Builds the document in a fixed order: format, integration id and opening keyword, then the
// header, items and payments, then the optional printer line and the closing keyword. It only
// reads from the database; sending and storing the text are left to TSAT.
void GerarTX2Sat(platform::Connection& pdv, console::TNFCe& cfe, const QString& idIntegracao, const ImpressaoCFe& impressao)
{
    // The id is bound as text and cast to numeric inside each query, so the same parameters serve
    // all three, and the id written in the document is the very one searched for.
    const platform::Params id{{QStringLiteral("id_cupom"), idIntegracao}};
    // These three lines must come before any tag: they open the document that the closing keyword
    // at the end completes.
    QStringList lista{text::kFormatoTx2, QStringLiteral("IdIntegracao=") + idIntegracao, text::kIncluir};
    for (const BlocoCFe& bloco : kBlocos) {
        const platform::Result r = pdv.exec(QString::fromUtf8(bloco.sql), id);
        // Only the header is required. Its query starts from the receipt and left-joins the rest,
        // so no row means the receipt is not there; a receipt without items or payments raises
        // nothing here and simply adds no such block.
        if (bloco.sql == kCabecalho && r.rowCount() == 0)
            throw platform::Error(QStringLiteral("Cupom %1 não encontrado.").arg(idIntegracao));
        // The keyword lines surround each row, not the whole block: three items give three pairs
        // of item lines, each around its own tags, while the header's row is written bare.
        for (int linha = 0; linha < r.rowCount(); ++linha) {
            if (!bloco.abre.isEmpty()) lista.append(bloco.abre);
            GerarTags(lista, r, linha);
            if (!bloco.fecha.isEmpty()) lista.append(bloco.fecha);
        }
    }
    // Both conditions are needed: form "E" with a blank printer name writes no line, and neither
    // does another form with a printer filled in. The values are trimmed for the test, so "E "
    // counts as "E".
    if (impressao.formaImpressao.trimmed() == u"E" && !impressao.impressora.trimmed().isEmpty())
        lista.append(QStringLiteral("Impressora=") + text::ValorTx2(impressao.impressora));
    // Comes after the printer line, so that line still falls inside the document being saved.
    lista.append(text::kSalvar);
    // Assigned only once the text is complete, replacing whatever the list held. If a query raises
    // midway, the caller's list stays as it was instead of holding half a document.
    cfe.NFCe = lista;
}

} // namespace tulva::fiscal_docs::receipts
