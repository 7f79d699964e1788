// The NF-e document blocks: header, billing and authorised readers, read once per batch.
#include "fiscal_docs/text/TextoNFe.h"

#include "fiscal_docs/text/EscritorTx2.h"
#include "fiscal_docs/text/PagamentosNFe.h"
#include "platform/Error.h"

namespace tulva::fiscal_docs::text {

namespace {

// The header (Q_TagsNFe): layout 3.x when the company's VERSAO_XML starts with "3", else 4.x.
const char* const kCabecalho = R"(
SELECT p.versao_xml AS versao_A02,
       'NFe' || nf.chave_acesso AS ID_A03,
       substr(nf.chave_acesso, 1, 2) AS cUF_B02,
       coalesce(nf.senha_chave_acesso, nf.id_nota_fiscal::text) AS cNF_B03,
       nf.natureza_operacao AS natOp_B04,
       CASE WHEN x.v3 THEN nf.forma_pagamento END AS indPag_B05,
       coalesce(nullif(nf.modelo, ''), '55') AS mod_B06,
       nf.serie AS serie_B07,
       nf.numero_documento AS nNF_B08,
       to_char(nf.data_emissao, 'YYYY-MM-DD"T"HH24:MI:SS') AS dhEmi_B09,
       nf.tipo_documento AS tpNF_B11,
       CASE WHEN nf.uf_dest = 'EX' THEN 3 WHEN nf.uf_dest = e.uf THEN 1 ELSE 2 END AS idDest_B11a,
       1 AS tpImp_B21,
       nf.forma_emissao AS tpEmis_B22,
       p.identificacao_ambiente_nfe AS tpAmb_B24,
       nf.finalidade_emissao AS finNFe_B25,
       CASE WHEN nf.finalidade_emissao IN (2, 3) THEN 0 ELSE 9 END AS indPres_B25b,
       0 AS procEmi_B26,
       p.versao_procedimento AS verProc_B27,
       CASE WHEN coalesce(e.tipo_pessoa, 'J') <> 'F' THEN tulva.so_numero(e.cgc) END AS CNPJ_C02,
       CASE WHEN e.tipo_pessoa = 'F' THEN tulva.so_numero(e.cgc) END AS CPF_C02a,
       e.razao_social AS xNome_C03,
       e.uf AS UF_C12,
       CASE WHEN d.doc = '' OR nf.uf_dest = 'EX' THEN ' ' WHEN length(d.doc) = 14 THEN d.doc END AS CNPJ_E02,
       CASE WHEN nf.uf_dest <> 'EX' AND length(d.doc) BETWEEN 1 AND 13 THEN d.doc END AS CPF_E03,
       CASE WHEN nf.uf_dest = 'EX' THEN nf.documento_dest END AS idEstrangeiro_E03a,
       CASE WHEN p.identificacao_ambiente_nfe = 2
            THEN 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE nf.nome_dest END AS xNome_E04,
       nf.uf_dest AS UF_E12,
       coalesce(nf.valor_total::text, '0') AS vNF_W16,
       CASE WHEN NOT x.v3 THEN '0.00' END AS vIPIDevol_W12a,
       nullif(CAST(:impressora AS text), '') AS impressora,
       CASE WHEN x.hash THEN p.id_csrt_resp_tecnico END AS idCSRT_ZD08,
       CASE WHEN x.hash
            THEN (CAST(:hash_valores AS text[]))[array_position(CAST(:hash_notas AS text[]), nf.id_nota_fiscal::text)]
       END AS hashCSRT_ZD09,
       nf.id_nota_fiscal::text AS chave
  FROM tulva_nfe.nota_fiscal nf
  JOIN tulva_nfe.vw_nfe2 v ON v.id_nota_fiscal = nf.id_nota_fiscal AND v.visualizar = 1
  JOIN tulva_nfe.parametros p ON p.codigo_empresa = nf.codigo_empresa
  JOIN tulva_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa
 CROSS JOIN LATERAL (SELECT coalesce(tulva.so_numero(nf.documento_dest), '') AS doc) d
 CROSS JOIN LATERAL (
       SELECT left(coalesce(p.versao_xml, ''), 1) = '3' AS v3,
              left(coalesce(p.versao_xml, ''), 1) <> '3' AND coalesce(p.envia_hash_resp_tecnico, 0) = 1
              AND tulva_nfe.datavigencianotatecnica('2020.005', '1.20', nf.codigo_empresa,
                                                    coalesce(nullif(nf.modelo, ''), '55'), :ambiente) <= current_date
              AS hash) x
 WHERE nf.id_nota_fiscal = ANY(CAST(:documentos AS numeric[]))
 ORDER BY nf.id_nota_fiscal)";

// The notes a return gives back (Q_TagsNFeRefDevolucao): by key when authorised with model 55,
// else as a paper note of model "01" (the recipient's state and document, the issue month).
const char* const kRefDevolucao = R"(
SELECT CASE WHEN x.chave THEN r.chave_acesso END AS refNFe_BA02,
       CASE WHEN NOT x.chave THEN tulva_nfe.codigo_uf_ibge(nf.uf_dest) END AS cUF_BA04,
       CASE WHEN NOT x.chave THEN to_char(r.data_emissao, 'YYMM') END AS AAMM_BA05,
       CASE WHEN NOT x.chave THEN tulva.so_numero(nf.documento_dest) END AS CNPJ_BA06,
       CASE WHEN NOT x.chave THEN '01' END AS mod_BA07,
       CASE WHEN NOT x.chave THEN CASE WHEN r.serie ~ '^[0-9]+$' THEN r.serie ELSE '0' END END AS serie_BA08,
       CASE WHEN NOT x.chave THEN r.numero_documento END AS nNF_BA09,
       nf.id_nota_fiscal::text || '/ref' || r.id_nota_fiscal AS chave
  FROM tulva_nfe.nota_fiscal_devolucao d
  JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = d.id_nota_fiscal
  JOIN tulva_nfe.nota_fiscal r ON r.id_nota_fiscal = d.id_nota_referenciada
 CROSS JOIN LATERAL (SELECT coalesce(r.situacao, ' ') = 'A' AND coalesce(nullif(r.modelo, ''), '55') = '55'
                            AND nullif(trim(r.chave_acesso), '') IS NOT NULL AS chave) x
 WHERE nf.id_nota_fiscal = ANY(CAST(:documentos AS numeric[]))
 ORDER BY nf.id_nota_fiscal, r.id_nota_fiscal)";

// The invoice (Q_TagsNFeFatura): only when an instalment above 0 exists; the discount always.
const char* const kFatura = R"(
SELECT DISTINCT ON (f.id_nota_fiscal)
       f.numero_fatura AS nFat_Y03,
       f.valor_original AS vOrig_Y04,
       coalesce(nullif(trim(to_char(f.valor_desconto, 'FM999999999999990.00')), ''), '0.00') AS vDesc_Y05,
       f.valor_liquido AS vLiq_Y06,
       f.id_nota_fiscal::text || '/fatura' AS chave
  FROM tulva_nfe.vw_fatura2 f
 WHERE f.valor > 0 AND f.id_nota_fiscal = ANY(CAST(:documentos AS numeric[]))
 ORDER BY f.id_nota_fiscal, f.numero)";

// The instalments (Q_TagsNFeDuplicatas), numbered "001" on in due order.
const char* const kDuplicatas = R"(
SELECT to_char(row_number() OVER (PARTITION BY f.id_nota_fiscal ORDER BY f.numero), 'FM000') AS nDup_Y08,
       to_char(f.vencimento, 'YYYY-MM-DD') AS dVenc_Y09,
       f.valor AS vDup_Y10,
       f.id_nota_fiscal::text || '/' || f.numero AS chave
  FROM tulva_nfe.vw_fatura2 f
 WHERE f.valor > 0 AND f.id_nota_fiscal = ANY(CAST(:documentos AS numeric[]))
 ORDER BY f.id_nota_fiscal, f.numero)";

// The authorised XML readers (Q_TagsNFeAutorizaXML).
const char* const kAutorizaXml = R"(
SELECT CASE WHEN length(d.doc) = 14 THEN d.doc END AS CNPJ_GA02,
       CASE WHEN length(d.doc) <> 14 THEN d.doc END AS CPF_GA03,
       a.id_nota_fiscal::text || '/' || a.sequencia AS chave
  FROM tulva_nfe.nota_fiscal_autoriza_xml a
 CROSS JOIN LATERAL (SELECT tulva.so_numero(a.documento) AS doc) d
 WHERE a.id_nota_fiscal = ANY(CAST(:documentos AS numeric[]))
 ORDER BY a.id_nota_fiscal, a.sequencia)";

// The items (Q_TagsNFeItem), in item order. The ICMS code is the origin digit and the CST, or a
// Simples company's CSOSN (regime 1), in which case there is no CST.
const char* const kItens = R"(
SELECT i.nitem AS nItem_H02,
       i.codigo_produto AS cProd_I02,
       CASE WHEN x.v3 THEN coalesce(i.ean, ' ')
            ELSE coalesce(nullif(trim(i.dun14), ''), nullif(trim(i.ean), ''), 'SEM GTIN') END AS cEAN_I03,
       CASE WHEN i.codigo_cliente IS NOT NULL THEN i.codigo_cliente || ' - ' || i.descricao ELSE i.descricao END AS xProd_I04,
       i.ncm AS NCM_I05,
       i.cfop AS CFOP_I08,
       i.unidade AS uCom_I09,
       CASE WHEN i.tipo_devolucao = 'V' THEN '0' ELSE i.quantidade::text END AS qCom_I10,
       i.valor_unitario AS vUnCom_I10a,
       i.valor_total AS vProd_I11,
       CASE WHEN x.v3 THEN coalesce(i.ean, ' ') ELSE coalesce(nullif(trim(i.ean), ''), 'SEM GTIN') END AS cEANTrib_I12,
       i.unidade AS uTrib_I13,
       CASE WHEN i.tipo_devolucao = 'V' THEN '0' ELSE i.quantidade::text END AS qTrib_I14,
       i.valor_unitario AS vUnTrib_I14a,
       CASE WHEN x.simples OR i.origem = 9 THEN 0 ELSE i.origem END AS orig_N11,
       c.cst AS CST_N12,
       CASE WHEN x.simples OR i.tag_icms IN ('101', '102', '201', '202', '900') THEN i.tag_icms END AS CSOSN_N12a,
       CASE WHEN coalesce(c.cst, '') NOT IN ('30', '40', '41', '50', '60') THEN i.modalidade_bc END AS modBC_N13,
       CASE WHEN c.icms THEN i.base_icms END AS vBC_N15,
       CASE WHEN c.icms THEN i.aliquota_icms END AS pICMS_N16,
       CASE WHEN c.icms THEN i.valor_icms END AS vICMS_N17,
       coalesce(i.valor_tributos::text, '0') AS vTotTrib_M02,
       left(trim(i.pedido_cliente), 15) AS xPED_I60,
       to_char(coalesce(i.item_pedido_cliente, i.nitem), 'FM000000') AS nItemPed_I61,
       i.id_nota_fiscal::text || '/' || i.id_item_nota AS chave
  FROM tulva_nfe.vw_item_nfe2 i
  JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = i.id_nota_fiscal
  JOIN tulva_nfe.parametros p ON p.codigo_empresa = nf.codigo_empresa
  JOIN tulva_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa
 CROSS JOIN LATERAL (SELECT left(coalesce(p.versao_xml, ''), 1) = '3' AS v3,
                            coalesce(e.regime_tributario, 0) = 1 AS simples) x
 CROSS JOIN LATERAL (SELECT CASE WHEN NOT x.simples THEN substr(i.tag_icms, 2, 2) END AS cst) c0
 CROSS JOIN LATERAL (SELECT c0.cst,
                            (c0.cst IN ('00', '10', '20', '51', '70', '90') OR i.tag_icms = '900')
                            AND NOT (c0.cst = '51' AND coalesce(i.base_icms, 0) = 0) AS icms) c
 WHERE i.id_nota_fiscal = ANY(CAST(:documentos AS numeric[]))
 ORDER BY i.id_nota_fiscal, i.nitem)";

// The import declaration of an entry note's item (first row), holding the item's additions.
const char* const kDi = R"(
SELECT i.numero_di AS nDI_I19,
       to_char(i.data_di, 'YYYY-MM-DD') AS dDI_I20,
       i.local_desembaraco AS xLocDesemb_I21,
       i.uf_desembaraco AS UFDesemb_I22,
       to_char(i.data_di, 'YYYY-MM-DD') AS dDesemb_I23,
       i.id_nota_fiscal::text || '/' || i.id_item_nota || '/di' AS chave
  FROM tulva_nfe.vw_item_nfe2 i
  JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = i.id_nota_fiscal
 WHERE coalesce(nf.tipo_documento, 1) = 0 AND nullif(trim(i.numero_di), '') IS NOT NULL
   AND i.id_nota_fiscal = ANY(CAST(:documentos AS numeric[])))";

const char* const kAdicoes = R"(
SELECT a.numero AS nAdicao_I26,
       row_number() OVER (PARTITION BY a.id_item_nota ORDER BY a.numero) AS nSeqAdic_I27,
       a.fabricante AS cFabricante_I28,
       nullif(a.desconto, 0) AS vDescDI_I29,
       i.id_nota_fiscal::text || '/' || i.id_item_nota || '/di/' || a.numero AS chave
  FROM tulva_nfe.nota_fiscal_item_adicao a
  JOIN tulva_nfe.vw_item_nfe2 i ON i.id_item_nota = a.id_item_nota
 WHERE i.id_nota_fiscal = ANY(CAST(:documentos AS numeric[]))
 ORDER BY a.id_item_nota, a.numero)";

// In force: the validity date of the technical note's version for the note's company, model and
// environment letter has come.
#define TULVA_VIGENTE(nota, versao) \
    "(tulva_nfe.datavigencianotatecnica('" nota "', '" versao "', nf.codigo_empresa, " \
    "coalesce(nullif(nf.modelo, ''), '55'), :ambiente) <= current_date)"

// What the refusals read, one row a note, with the company for its CSRT. A note the manager does
// not show (VISUALIZAR other than 1) has no header row, so no key.
const char* const kVerificacoes = R"(
SELECT nf.id_nota_fiscal, CASE WHEN v.visualizar = 1 THEN trim(coalesce(nf.chave_acesso, '')) ELSE '' END,
       coalesce(nf.tipo_documento, 1), coalesce(nf.origem, ''),
       coalesce(c.atualiza_estoque_entrada, ' ') = 'N' AND c.numero IS NOT NULL
         AND c.tipo_movimentacao_cancelamento IS NULL,
       c.numero::text || '-' || coalesce(c.descricao, ''),
       coalesce(vp.tipo_pessoa, '') = 'F', coalesce(nf.serie, ''), nf.codigo_empresa,
       tulva_nfe.datavigencianotatecnica('2020.006', '1.00', nf.codigo_empresa,
                                         coalesce(nullif(nf.modelo, ''), '55'), :ambiente)
  FROM tulva_nfe.nota_fiscal nf
  LEFT JOIN tulva_nfe.vw_nfe2 v ON v.id_nota_fiscal = nf.id_nota_fiscal
  LEFT JOIN tulva_mat.categoria_nota_entrada c ON c.numero = nf.categoria_entrada
  LEFT JOIN tulva_ven.parametros vp ON vp.codigo_empresa = nf.codigo_empresa
 WHERE nf.id_nota_fiscal = ANY(CAST(:notas AS numeric[])))";

} // namespace

const std::vector<Bloco>& BlocosNFe()
{
    static const std::vector<Bloco> blocos{
        {FormaBloco::Campos, QString::fromUtf8(kCabecalho)},
        {FormaBloco::Parte, QString::fromUtf8(kRefDevolucao), QStringLiteral("Nref")},
        {FormaBloco::Cobranca, QString::fromUtf8(kFatura)},
        {FormaBloco::Cobranca, QString::fromUtf8(kDuplicatas)},
        {FormaBloco::Parte, QString::fromUtf8(kAutorizaXml), QStringLiteral("AUTXML")},
        {FormaBloco::Item, QString::fromUtf8(kItens), {},
         {{FormaBloco::Parte, QString::fromUtf8(kDi), QStringLiteral("DI"),
           {{FormaBloco::Parte, QString::fromUtf8(kAdicoes), QStringLiteral("ADI")}}}}},
        BlocoPagamentoCartaoNFe(),
        BlocoPagamentoNFe(),
        BlocoIntermediadorNFe(),
    };
    return blocos;
}

TextoNFe::TextoNFe(platform::Connection& banco, const std::vector<qint64>& notas, const ContextoNFe& contexto,
                   ConsultasTx2* consultas)
    : banco_(banco)
{
    QVariantList ids;
    QStringList documentos;
    for (qint64 id : notas) {
        ids.append(id);
        documentos.append(QString::number(id));
    }
    const QString rotulo = contexto.rotuloAmbiente.trimmed();
    ambiente_ = rotulo.isEmpty() ? QStringLiteral("P") : rotulo.left(1).toUpper();
    const platform::Result r = banco.exec(QString::fromUtf8(kVerificacoes),
                                          {{QStringLiteral("notas"), platform::arrayLiteral(ids)},
                                           {QStringLiteral("ambiente"), ambiente_}});
    QVariantList hashNotas, hashValores;
    QHash<qint64, QString> csrts;
    for (int i = 0; i < r.rowCount(); ++i) {
        const qint64 id = r.value(i, 0).toLongLong();
        Nota n;
        n.chave = r.value(i, 1).toString();
        n.tipoNf = r.value(i, 2).toInt();
        n.origem = r.value(i, 3).toString();
        n.categoriaSemEstorno = r.value(i, 4).toBool();
        n.categoria = r.value(i, 5).toString();
        n.pessoaFisica = r.value(i, 6).toBool();
        n.serie = r.value(i, 7).toString();
        n.vigenciaIntermediador = r.value(i, 9).toDate();
        notas_.insert(id, n);
        const qint64 empresa = r.value(i, 8).toLongLong();
        if (!csrts.contains(empresa)) csrts.insert(empresa, CsrtDaEmpresa(empresa));
        const QString csrt = csrts.value(empresa);
        if (!csrt.isEmpty() && !n.chave.isEmpty()) {
            hashNotas.append(QString::number(id));
            hashValores.append(HashCSRT(csrt, n.chave));
        }
    }
    const QString& ambiente = ambiente_;
    platform::Params parametros{{QStringLiteral("impressora"), contexto.impressoraEdoc},
                                {QStringLiteral("ambiente"), ambiente},
                                {QStringLiteral("hash_notas"), platform::arrayLiteral(hashNotas)},
                                {QStringLiteral("hash_valores"), platform::arrayLiteral(hashValores)}};
    lote_ = consultas ? std::make_unique<LoteTx2>(*consultas, BlocosNFe(), documentos, std::move(parametros))
                      : std::make_unique<LoteTx2>(banco, BlocosNFe(), documentos, std::move(parametros));
}

void TextoNFe::gerarTX2NFe(console::TNFe& nfe) const
{
    const Nota n = notas_.value(nfe.id_nota);
    nfe.chave_acesso = n.chave;
    if (n.chave.isEmpty())
        throw platform::Error(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
    if (n.tipoNf == 0 && n.origem == QLatin1String("ES") && n.categoriaSemEstorno)
        throw platform::Error(QStringLiteral("Atenção! Operação não permitida! É necessário parametrizar o Tipo de "
                                             "Movimentação de Estorno(Saída) na Categoria da Nota!\rCategoria de Entrada: ")
                              + n.categoria);
    if (n.pessoaFisica) {
        bool numero = false;
        const int serie = n.serie.trimmed().toInt(&numero);
        if (!numero || serie < 920 || serie > 969)
            throw platform::Error(QStringLiteral("Atenção! Série ") + n.serie
                                  + QStringLiteral(" não permitida para emitente Pessoa Física. Para este tipo de "
                                                   "emitente utilize série entre 920 e 969"));
    }
    QStringList lista{kIncluir};
    lote_->escreve(lista, QString::number(nfe.id_nota));
    lista.append(kSalvar);
    verificaMeioPagamento(nfe, lista, n);
    nfe.NFe = lista;
}

void TextoNFe::verificaMeioPagamento(const console::TNFe& nfe, QStringList& lista, const Nota& n) const
{
    ConcluiPagamentosNFe(banco_, nfe.id_nota, lista, n.vigenciaIntermediador, ambiente_);
}

QString TextoNFe::gravaArquivos(const std::vector<console::TNFe>& notas) const
{
    QVariantList ids, textos;
    for (const console::TNFe& n : notas) {
        if (n.NFe.isEmpty()) continue;
        ids.append(n.id_nota);
        textos.append(n.NFe.join(QStringLiteral("\r\n")));
    }
    if (ids.isEmpty()) return {};
    // Inside the caller's transaction a savepoint keeps a failed store from failing the rest.
    const bool transacao = banco_.inTransaction();
    try {
        if (transacao) banco_.execute(QStringLiteral("SAVEPOINT grava_tx2"));
        banco_.execute(QStringLiteral(R"(
            UPDATE tulva_nfe.nota_fiscal nf SET arquivo_tx2 = t.texto
              FROM unnest(CAST(:ids AS numeric[]), CAST(:textos AS text[])) AS t(id, texto)
             WHERE nf.id_nota_fiscal = t.id)"),
                       {{QStringLiteral("ids"), platform::arrayLiteral(ids)},
                        {QStringLiteral("textos"), platform::arrayLiteral(textos)}});
        if (transacao) banco_.execute(QStringLiteral("RELEASE SAVEPOINT grava_tx2"));
    } catch (const std::exception& e) {
        const QString mensagem = QString::fromUtf8(e.what());
        if (transacao) {
            try {
                banco_.execute(QStringLiteral("ROLLBACK TO SAVEPOINT grava_tx2"));
            } catch (const std::exception&) {
            }
        }
        return mensagem;
    }
    return {};
}

} // namespace tulva::fiscal_docs::text
