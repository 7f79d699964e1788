// The statements of the entry-note console: the notes, the destined documents, the Multi CT-e, the companies, the export's list.
#include "entry_notes/list/ConsultasConsoleEntrada.h"

#include "frame/TrechoSQL.h"
#include "platform/Database.h"
#include "platform/Query.h"

namespace tulva::entry_notes::list {

namespace {

// The caption of a manifest event h.evento, the same in every statement of the console.
const char* const kDescricaoEvento = R"(
           CASE WHEN h.evento IN ('1', 'CO') THEN 'Confirmação da Operação'
                WHEN h.evento IN ('2', 'CC') THEN 'Ciência da Operação'
                WHEN h.evento IN ('3', 'DO') THEN 'Desconhecimento'
                WHEN h.evento IN ('4', 'OR') THEN 'Operação não Realizada'
                WHEN h.evento = 'X' THEN 'Desacordo' END)";

// The latest manifest event of each key, and its caption.
QString UltimoEvento()
{
    // DISTINCT ON keeps the first row of each key in the ORDER BY, so the descending id picks the
    // event stored last: with ids 10 ('2') and 14 ('1') for one key, row 14 and "Confirmação da
    // Operação" remain. The ORDER BY must go on starting with chave_acesso, which PostgreSQL
    // requires for DISTINCT ON. One row per key also means that the lists joining this text do not
    // repeat their own rows. A code outside the CASE gives a Null caption.
    return QStringLiteral(R"(
    SELECT DISTINCT ON (h.chave_acesso) h.chave_acesso, h.evento,)") + QString::fromUtf8(kDescricaoEvento) + QStringLiteral(R"( AS descricao
      FROM tulva_nfe.historico_manifesto h
     ORDER BY h.chave_acesso, h.id_historico_manifesto DESC)");
}

// The value of a CT-e whose answer carried none, read from the first XML stored for its key, and
// only from a document that is well-formed and declares no document type: one bad document must
// not fail the whole list (it reads no value), and a total that is no plain number reads none.
const char* const kValorCTe = R"(
    SELECT CASE WHEN v.texto ~ '^[0-9]{1,13}(\.[0-9]{1,2})?$' THEN CAST(v.texto AS numeric(15,2)) END AS valor
      FROM (SELECT CASE WHEN position('<!DOCTYPE' IN x.arquivo_xml) = 0 AND xml_is_well_formed_document(x.arquivo_xml)
                        THEN CAST((xpath('/c:cteProc/c:CTe/c:infCte/c:vPrest/c:vTPrest/text()',
                                         XMLPARSE(DOCUMENT x.arquivo_xml),
                                         ARRAY[ARRAY['c', 'http://www.portalfiscal.inf.br/cte']]))[1] AS text) END AS texto
              FROM tulva_fis.mde_xmlnfe x
             WHERE x.chave = mde.chave
             ORDER BY x.id_mde_xmlnfe
             LIMIT 1) v)";

// The shared fragments are narrow literals with accented captions, so they are decoded as UTF-8
// before being joined to the UTF-16 pieces around them.
QString Trecho(const char* t) { return QString::fromUtf8(t); }

} // namespace

// Unlike UltimoEvento, which goes by id alone, this sorts by the event's date first, and the id
// only separates events of the same moment. The top line here can therefore differ from the latest
// event shown in the lists when events were stored out of date order. NULLS LAST is needed because
// PostgreSQL puts Nulls first in a descending sort, which would place undated events above the
// newest one.
QString SqlHistoricoManifesto()
{
    // The manifest history of one key, newest event first.
    return QStringLiteral(R"(
    SELECT h.*,)") + Trecho(kDescricaoEvento) + QStringLiteral(R"( AS descr_evento
      FROM tulva_nfe.historico_manifesto h
     WHERE h.chave_acesso = :chave
     ORDER BY h.data_evento DESC NULLS LAST, h.id_historico_manifesto DESC)");
}

// CODIGO_EMPRESA 0 lifts the company condition, but the list of permitted companies still applies.
// Each situation flag set to 'S' adds its notes, so with no flag set the list is empty. A note in
// situation 'D' with a discharge date answers to both DIVERGENTE and FECHADA and is captioned
// FECHADA. Company, country, category and index are inner joins: a note without one of them is not
// listed. The destined document, transfer and event subqueries are reduced to one row per key so
// that they do not multiply notes.
QString SqlNotaEntrada()
{
    // The one-note condition reads "Null, or this note" rather than "this note, or itself when
    // Null": the planner takes the latter for an equality that keeps one row in two hundred, and
    // plans the whole list as if it were a handful of notes.
    return QStringLiteral(R"(
SELECT /* PRG# 1753 */ n.*,
       fu.nome,
       emp.descricao AS descricao_empenho,
       oc.descricao AS descricao_objeto_custo,
       f.razao_social AS razao_social_fornecedor, f.cgc AS cgc_fornecedor, f.cgc_matriz, f.uf AS uf_fornecedor,
       COALESCE(f.forma_calculo_difal, 'U') AS forma_calculo_difal,
       COALESCE(f.natureza_estabelecimento, 0) AS natureza_estabelecimento,
       COALESCE(f.liminar_excluir_icms_base_pis, 0) AS liminar_excluir_icms_base_pis,
       e.razao_social AS razao_social_empresa, e.uf AS uf_empresa, p.codigo_pais,
       COALESCE(e.deduz_icms_pis, 0) AS deduz_icms_pis, COALESCE(e.deduz_icms_cofins, 0) AS deduz_icms_cofins,
       COALESCE(e.deduz_fecp_base_pis, 0) AS deduz_fecp_base_pis, COALESCE(e.deduz_fecp_base_cofins, 0) AS deduz_fecp_base_cofins,
       substr(t.descricao, 1, 40) AS nome_categoria,
       COALESCE(t.obrigatorio_titulo_pagar, 0) AS obrigatorio_titulo_pagar,
       t.frete AS eh_frete, t.imprime_nota_devolucao AS imprime_nota, t.registro_88_grf, t.credito_ciap,
       COALESCE(t.livro_fiscal, 0) AS livro_fiscal, COALESCE(t.contabilizar, 0) AS contabilizar, t.importacao,
       t.exige_ordem_compra_animais, t.exige_os_mnt_aplicacao_direta, t.nota_complemento AS categoria_nota_complemento,
       COALESCE(t.realizar_apontamento_ret_rem, 0) AS realizar_apontamento_ret_rem, t.devolucao,
       c.razao_social AS razao_social_cliente, c.cgc AS cgc_cliente, c.orgao_publico, c.suframa, c.data_validade_suframa,
       i.descricao AS descricao_indice,
       pr.descricao AS desc_propriedade_rural, cidpr.uf AS uf_propriedade_rural,
       tr.razao_social,
       CASE WHEN bo.id_boletim_ocorrencia_dev IS NOT NULL
            THEN 'Pedido: ' || bo.sequencial_pedido || ' - ' || CASE WHEN bo.operacao = 'I' THEN 'Integral' ELSE 'Parcial' END
       END AS desc_boletim,
       mt.codigo_modalidade_transporte, mt.descricao AS descricao_modalidade_transp, COALESCE(mt.utiliza_placa, 1) AS utiliza_placa,
       COALESCE(mdn.codigo, mdc.codigo) AS codigo_modelo_documento, mdn.descricao AS descricao_modelo_documento,
       ct.numero_timbrado, ct.data_validade,
       substr(upper(trim(co.descricao)), 1, 250) AS descricao_contrato,
       tp.numero_titulo, tp.valor AS valor_titulo,
       tl.descricao AS desc_tipo_ligacao, gt.descricao AS desc_grupo_tensao,
       cor.descricao AS cid_orig_desc, cde.descricao AS cid_dest_desc,
       mde.situacao_nfe AS situacao_mde, mde.tipo_consulta, mde.arquivo_xml_invalido,
       n.situacao AS situacao_nota,
       CASE WHEN n.data_baixa_divergencia IS NOT NULL THEN 'FECHADA'
            WHEN n.situacao = 'A' THEN 'ABERTA' WHEN n.situacao = 'C' THEN 'CANCELADA'
            WHEN n.situacao = 'R' THEN 'DENEGADA' WHEN n.situacao = 'D' THEN 'DIVERGÊNCIAS'
            WHEN n.situacao = 'V' THEN 'ADVERTÊNCIAS' WHEN n.situacao = 'O' THEN 'AG. ANÁLISE'
            WHEN n.situacao = 'L' THEN 'ANALISADO' ELSE 'FECHADA' END AS descricao_situacao,
       CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN cidpr.uf WHEN f.cgc IS NULL THEN c.uf ELSE f.uf END AS uf_cliente_fornecedor,
       CASE WHEN f.cgc IS NULL THEN n.codigo_cliente ELSE n.codigo_fornecedor END AS codigo_cliente_fornecedor,
       CASE WHEN f.cgc IS NULL THEN c.razao_social ELSE f.razao_social END AS nome_cliente_fornecedor,
       COALESCE(et.quantidade, 0) AS transferencia,
       substr(CASE WHEN nfe.id_nota_fiscal IS NOT NULL AND nfe.emitente = 0
                   THEN tulva_nfe.descricao_situacao(nfe.situacao, 'NF')
                   ELSE tulva_nfe.descricao_situacao(n.situacao, 'NE') END, 1, 255) AS desc_situacao,
       CASE WHEN nfe.id_nota_fiscal IS NOT NULL AND nfe.emitente = 0
            THEN tulva_nfe.descricao_forma_emissao(COALESCE(nfe.forma_emissao, 1)) END AS desc_forma_emissao,
       nfe.usuario_criacao || ' ' || to_char(nfe.data_criacao, 'DD/MM/YYYY HH24:MI') AS criacao,
       COALESCE(ef.tipo_entidade, ec.tipo_entidade) AS tipo_entidade,
       CASE WHEN t.devolucao = 1 THEN c.id_entidade ELSE f.id_entidade END AS id_entidade,
       CASE WHEN t.devolucao = 1 THEN CASE WHEN ec.simples_nacional = 1 THEN 2 WHEN c.consumidor_final = 1 THEN 1 ELSE 0 END
            ELSE CASE WHEN ef.simples_nacional = 1 THEN 2 ELSE 0 END END AS enquadramento,
       CASE WHEN COALESCE(n.importada, 0) = 1 THEN 'Sim' ELSE 'Não' END AS importada_d,
       CASE WHEN EXISTS (SELECT 1 FROM tulva_ven.item_multicte im WHERE im.cte_chave_acesso = n.chave_acesso_nfe)
            THEN 'Sim' ELSE 'Não' END AS multicte,
       CAST(:CHAVE AS numeric) AS wp_chave, CAST(:DATA_INICIAL AS timestamp) AS wp_data_inicial,
       CAST(:DATA_FINAL AS timestamp) AS wp_data_final, CAST(:ELIMINAR_FILTRO_DATA AS integer) AS eliminar_filtro_data,
       CASE WHEN ue.evento IN ('CO', '1') THEN 'Sim/Confirmado' END AS mde,
       ue.descricao AS ultimo_evento
  FROM tulva_mat.nota_entrada n
  JOIN tulva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
  JOIN tulva_fis.pais p ON p.id_pais = e.id_pais
  JOIN tulva_mat.categoria_nota_entrada t ON t.numero = n.sequencial_categoria_entrada
  JOIN tulva_fin.indice i ON i.codigo_indice = n.codigo_indice
  LEFT JOIN tulva_rh.funcionario fu ON fu.codigo_funcionario = n.codigo_funcionario
  LEFT JOIN tulva_ger.empenho emp ON emp.codigo_empenho = n.codigo_empenho
  LEFT JOIN tulva_ger.objeto_custo oc ON oc.codigo_objeto_custo = n.codigo_objeto_custo
  LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
  LEFT JOIN tulva_ven.entidade ef ON ef.id_entidade = f.id_entidade
  LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
  LEFT JOIN tulva_ven.entidade ec ON ec.id_entidade = c.id_entidade
  LEFT JOIN tulva_ven.v_propriedade_rural pr ON pr.id_propriedade_rural = n.id_propriedade_rural
  LEFT JOIN tulva_fin.cep ceppr ON ceppr.cep = pr.cep
  LEFT JOIN tulva_fin.cidade cidpr ON cidpr.codigo_cidade = ceppr.codigo_cidade
  LEFT JOIN tulva_ven.transportadora tr ON tr.sequencial_transportadora = n.sequencial_transportadora
  LEFT JOIN tulva_ven.boletim_ocorrencia_dev bo ON bo.id_boletim_ocorrencia_dev = n.id_boletim_ocorrencia_dev
  LEFT JOIN tulva_mat.modalidade_transporte mt ON mt.id_modalidade_transporte = n.id_modalidade_transporte
  LEFT JOIN tulva_fis.modelo_documento_efd mdn ON mdn.id_modelo_documento_efd = n.id_modelo_documento_efd
  LEFT JOIN tulva_fis.modelo_documento_efd mdc ON mdc.id_modelo_documento_efd = t.id_modelo_documento_efd
  LEFT JOIN tulva_fis.controle_timbrado ct ON ct.id_controle_timbrado = n.id_controle_timbrado
  LEFT JOIN tulva_fin.contrato co ON co.id_contrato = n.id_contrato
  LEFT JOIN tulva_fin.titulo_pagar tp ON tp.sequencial_titulo_pagar = n.sequencial_titulo_pagar
  LEFT JOIN tulva_fis.v_tipo_ligacao tl ON tl.codigo = n.codigo_tipo_ligacao
  LEFT JOIN tulva_fis.v_grupo_tensao gt ON gt.codigo = n.codigo_grupo_tensao
  LEFT JOIN tulva_fin.cidade cor ON cor.id_cidade = n.origem_frete
  LEFT JOIN tulva_fin.cidade cde ON cde.id_cidade = n.destino_frete
  LEFT JOIN tulva_nfe.nota_fiscal nfe ON nfe.id_nota_fiscal = n.id_nota_fiscal
  LEFT JOIN (SELECT DISTINCT ON (m.chave) m.chave, m.situacao_nfe, m.tipo_consulta, m.arquivo_xml_invalido
               FROM tulva_fis.mde_consultaretorno m
              ORDER BY m.chave, m.id_mdeconsultaretorno DESC) mde ON mde.chave = n.chave_acesso_nfe
  LEFT JOIN (SELECT x.sequencial_nota_entrada, count(*) AS quantidade
               FROM tulva_mat.entrada_transferencia x
              GROUP BY x.sequencial_nota_entrada) et ON et.sequencial_nota_entrada = n.sequencial_nota_entrada
  LEFT JOIN ()") + UltimoEvento() + QStringLiteral(R"() ue ON ue.chave_acesso = n.chave_acesso_nfe
 WHERE n.sequencial_nota_entrada > 0
   AND (CAST(:CODIGO_EMPRESA AS numeric) = 0 OR n.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric))
   AND n.codigo_empresa IN (SELECT ep.codigo_empresa FROM tulva.empresas_permitidas ep WHERE ep.username = tulva.usuario_banco())
   AND n.origem IN ('M', 'D', 'R', 'A')
   AND NOT EXISTS (SELECT 1 FROM tulva_ven.devolucao_cliente dc WHERE dc.sequencial_nota_entrada = n.sequencial_nota_entrada)
   AND (t.utiliza_permissao_usuario = 0
        OR (t.utiliza_permissao_usuario = 1
            AND EXISTS (SELECT 1 FROM tulva_mat.categoria_entrada_usuario cu
                         WHERE cu.sequencial_categoria_entrada = t.numero AND cu.username = tulva.usuario_banco())))
   AND ((:ABERTA = 'S' AND n.situacao = 'A')
        OR (:DIVERGENTE = 'S' AND n.situacao = 'D')
        OR (:ADVERTENCIA = 'S' AND n.situacao = 'V')
        OR (:CANCELADA = 'S' AND n.situacao = 'C')
        OR (:DENEGADA = 'S' AND n.situacao = 'R')
        OR (:AG_ANALISE = 'S' AND n.situacao = 'O')
        OR (:ANALISADO = 'S' AND n.situacao = 'L')
        OR (:FECHADA = 'S' AND (n.situacao = 'F' OR n.data_baixa_divergencia IS NOT NULL)))
   AND (CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) IS NULL OR n.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric))
   /*FILTRO*/
   /* este parametro é utilizado por prgs. que chamam este só para visualizar os detalhes - não retire-o */
   /*CHAVE(R) AND n.sequencial_nota_entrada = CASE WHEN CAST(:CHAVE AS numeric) = 0 THEN n.sequencial_nota_entrada ELSE CAST(:CHAVE AS numeric) END CHAVE(R)*/
   /*DATA(I)*/ AND (n.data_entrada BETWEEN CAST(:DATA_INICIAL AS timestamp) AND CAST(:DATA_FINAL AS timestamp)
                    OR CAST(:ELIMINAR_FILTRO_DATA AS integer) = 1) /*DATA(F)*/
)");
}

// Chooses between the two marked blocks at the end of SqlNotaEntrada: the period for normal
// browsing, or the single note when a caller gives its key. It must run after CHAVE is set and
// before the query is opened. The select list also names :CHAVE and the date parameters, so they
// stay in the statement whichever block is commented out.
void PreparaBlocosNotaEntrada(platform::Query& consulta)
{
    // Starts from the period block switched off, whatever an earlier call left in the text, so
    // that a note opened by its key is found even when its entry date lies outside the period.
    QString sql = frame::AtivaTrechoSQL(consulta.sql(), {QStringLiteral("DATA")}, false);
    // The value is read before the text is replaced further down. A Null converts to 0 here and so
    // counts as no key.
    const QVariant chave = consulta.param(QStringLiteral("CHAVE")).value();
    // The key block is not switched off in this function. If an earlier call enabled it and CHAVE
    // is now 0, its CASE compares sequencial_nota_entrada with itself and keeps every note, so the
    // period alone decides again.
    if (chave.toDouble() == 0) sql = frame::AtivaTrechoSQL(sql, {QStringLiteral("DATA")}, true);
    else sql = frame::AtivaTrechoSQL(sql, {QStringLiteral("CHAVE")}, true);
    // The text is set only when a block really changed, so repeated openings in the same mode
    // leave the query's statement untouched.
    if (sql != consulta.sql()) consulta.setSql(sql);
}

// Supplies the statements that write a row of SqlNotaEntrada back. That list joins many tables,
// but only nota_entrada is written; the joined captions are left out. Parameters carry the names
// of the list's columns, and the OLD_ prefix stands for the key the row had when it was read. A
// new column of nota_entrada shows up in the list by itself through n.*, but is saved only once it
// is added to both the insert and the update.
void DefineAtualizacaoNotaEntrada(platform::UpdateSql& u)
{
    // A supplier or customer code of 0 is stored as Null, so the joins by those codes see no
    // partner rather than a partner numbered 0. Amounts wrapped in COALESCE become 0 and CONFERIDA
    // becomes 'N' when left empty. The casts matter: in COALESCE(:FRETE, 0) an untyped parameter
    // would take the type integer from the literal 0, and a value such as 12.50 would be rejected.
    // The column list and the value list pair up by position, so a column added to one needs its
    // value at the same place in the other.
    u.insertSql = QStringLiteral(R"(
INSERT /*PRG #1753*/ INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_fornecedor, codigo_empresa, nota_entrada, serie, especie, data_emissao, data_entrada,
        despesas_acessorias, valor_total, descontos, total_produtos, senha, nota_saida, origem, conferida, valor_ipi,
        observacoes, frete, situacao, sequencial_categoria_entrada, codigo_objeto_custo, codigo_empenho, documento,
        substituicao_icms, codigo_cliente, valor_servico, numero_complemento, codigo_indice, id_propriedade_rural, uf_destino,
        nota_complemento, serie_complemento, codigo_funcionario, chave_acesso_nfe, id_boletim_ocorrencia_dev, placa_veiculo,
        uf_placa, tipo_frete, id_recepcao_produto, id_modalidade_transporte, id_conta_corrente_agente, peso_bruto,
        peso_liquido, id_ordem_compra_animal, valor_imposto_importacao, id_modelo_documento_efd, especie_volumes,
        quantidade_volumes, id_controle_timbrado, forma_pagamento, importada, tipo_documentos_relacionados, rateio_manual,
        id_contrato, sequencial_titulo_pagar, vencimento_parcela, codigo_tipo_ligacao, codigo_grupo_tensao,
        id_conta_corrente_entidade, voucher, voucher_utilizado, origem_frete, destino_frete, regra_financeira_devolucao)
VALUES (:SEQUENCIAL_NOTA_ENTRADA, NULLIF(CAST(:CODIGO_FORNECEDOR AS numeric), 0), :CODIGO_EMPRESA, :NOTA_ENTRADA, :SERIE,
        :ESPECIE, :DATA_EMISSAO, :DATA_ENTRADA, COALESCE(CAST(:DESPESAS_ACESSORIAS AS numeric), 0), :VALOR_TOTAL,
        COALESCE(CAST(:DESCONTOS AS numeric), 0), COALESCE(CAST(:TOTAL_PRODUTOS AS numeric), 0), COALESCE(CAST(:SENHA AS numeric), 0),
        :NOTA_SAIDA, :ORIGEM, COALESCE(CAST(:CONFERIDA AS varchar), 'N'), COALESCE(CAST(:VALOR_IPI AS numeric), 0), :OBSERVACOES,
        COALESCE(CAST(:FRETE AS numeric), 0), :SITUACAO, :SEQUENCIAL_CATEGORIA_ENTRADA, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO,
        :DOCUMENTO, COALESCE(CAST(:SUBSTITUICAO_ICMS AS numeric), 0), NULLIF(CAST(:CODIGO_CLIENTE AS numeric), 0),
        COALESCE(CAST(:VALOR_SERVICO AS numeric), 0), :NUMERO_COMPLEMENTO, :CODIGO_INDICE, :ID_PROPRIEDADE_RURAL, :UF_DESTINO,
        :NOTA_COMPLEMENTO, :SERIE_COMPLEMENTO, :CODIGO_FUNCIONARIO, :CHAVE_ACESSO_NFE, :ID_BOLETIM_OCORRENCIA_DEV,
        :PLACA_VEICULO, :UF_PLACA, :TIPO_FRETE, :ID_RECEPCAO_PRODUTO, :ID_MODALIDADE_TRANSPORTE, :ID_CONTA_CORRENTE_AGENTE,
        :PESO_BRUTO, :PESO_LIQUIDO, :ID_ORDEM_COMPRA_ANIMAL, :VALOR_IMPOSTO_IMPORTACAO, :ID_MODELO_DOCUMENTO_EFD,
        :ESPECIE_VOLUMES, :QUANTIDADE_VOLUMES, :ID_CONTROLE_TIMBRADO, :FORMA_PAGAMENTO, :IMPORTADA,
        :TIPO_DOCUMENTOS_RELACIONADOS, :RATEIO_MANUAL, :ID_CONTRATO, :SEQUENCIAL_TITULO_PAGAR, :VENCIMENTO_PARCELA,
        :CODIGO_TIPO_LIGACAO, :CODIGO_GRUPO_TENSAO, :ID_CONTA_CORRENTE_ENTIDADE, :VOUCHER, :VOUCHER_UTILIZADO,
        :ORIGEM_FRETE, :DESTINO_FRETE, :REGRA_FINANCEIRA_DEVOLUCAO))");
    // The access key is replaced only when the category prints no note (IMPRIME_NOTA 0) and the
    // stored row is not an imported one; otherwise the stored key stays, whatever the row carries.
    // For an imported note, a key typed over the old one is simply not written. In a SET
    // expression n.importada is the value before this update, so changing IMPORTADA in the same
    // save does not open the key. A Null IMPRIME_NOTA makes the condition unknown and also keeps
    // the stored key. The three discharge columns are written here and not by the insert.
    u.modifySql = QStringLiteral(R"(
UPDATE /*PRG #1753*/ tulva_mat.nota_entrada n
   SET codigo_empresa = :CODIGO_EMPRESA, nota_entrada = :NOTA_ENTRADA, serie = :SERIE, especie = :ESPECIE,
       data_emissao = :DATA_EMISSAO, data_entrada = :DATA_ENTRADA,
       usuario_baixa_divergencia = :USUARIO_BAIXA_DIVERGENCIA, data_baixa_divergencia = :DATA_BAIXA_DIVERGENCIA,
       justificativa_baixa_divergen = :JUSTIFICATIVA_BAIXA_DIVERGEN,
       despesas_acessorias = COALESCE(CAST(:DESPESAS_ACESSORIAS AS numeric), 0),
       valor_total = COALESCE(CAST(:VALOR_TOTAL AS numeric), 0), descontos = COALESCE(CAST(:DESCONTOS AS numeric), 0),
       total_produtos = COALESCE(CAST(:TOTAL_PRODUTOS AS numeric), 0), nota_saida = :NOTA_SAIDA, origem = :ORIGEM,
       conferida = COALESCE(CAST(:CONFERIDA AS varchar), 'N'), valor_ipi = COALESCE(CAST(:VALOR_IPI AS numeric), 0),
       observacoes = :OBSERVACOES, frete = COALESCE(CAST(:FRETE AS numeric), 0), situacao = :SITUACAO,
       codigo_objeto_custo = :CODIGO_OBJETO_CUSTO, codigo_empenho = :CODIGO_EMPENHO,
       sequencial_categoria_entrada = :SEQUENCIAL_CATEGORIA_ENTRADA, documento = :DOCUMENTO,
       substituicao_icms = COALESCE(CAST(:SUBSTITUICAO_ICMS AS numeric), 0),
       codigo_cliente = NULLIF(CAST(:CODIGO_CLIENTE AS numeric), 0), sequencial_transportadora = :SEQUENCIAL_TRANSPORTADORA,
       codigo_fornecedor = :CODIGO_FORNECEDOR, valor_servico = COALESCE(CAST(:VALOR_SERVICO AS numeric), 0),
       numero_complemento = :NUMERO_COMPLEMENTO, codigo_indice = :CODIGO_INDICE, id_propriedade_rural = :ID_PROPRIEDADE_RURAL,
       uf_destino = :UF_DESTINO, nota_complemento = :NOTA_COMPLEMENTO, serie_complemento = :SERIE_COMPLEMENTO,
       codigo_funcionario = :CODIGO_FUNCIONARIO,
       chave_acesso_nfe = CASE WHEN CAST(:IMPRIME_NOTA AS numeric) = 0 AND COALESCE(n.importada, 0) <> 1
                               THEN CAST(:CHAVE_ACESSO_NFE AS varchar) ELSE n.chave_acesso_nfe END,
       id_boletim_ocorrencia_dev = :ID_BOLETIM_OCORRENCIA_DEV, tipo_frete = :TIPO_FRETE, uf_placa = :UF_PLACA,
       placa_veiculo = :PLACA_VEICULO, id_recepcao_produto = :ID_RECEPCAO_PRODUTO,
       id_modalidade_transporte = :ID_MODALIDADE_TRANSPORTE, id_conta_corrente_agente = :ID_CONTA_CORRENTE_AGENTE,
       peso_bruto = :PESO_BRUTO, peso_liquido = :PESO_LIQUIDO, id_ordem_compra_animal = :ID_ORDEM_COMPRA_ANIMAL,
       valor_imposto_importacao = :VALOR_IMPOSTO_IMPORTACAO, id_modelo_documento_efd = :ID_MODELO_DOCUMENTO_EFD,
       especie_volumes = :ESPECIE_VOLUMES, quantidade_volumes = :QUANTIDADE_VOLUMES,
       id_controle_timbrado = :ID_CONTROLE_TIMBRADO, forma_pagamento = :FORMA_PAGAMENTO,
       tipo_documentos_relacionados = :TIPO_DOCUMENTOS_RELACIONADOS, rateio_manual = :RATEIO_MANUAL,
       id_contrato = :ID_CONTRATO, sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR,
       vencimento_parcela = :VENCIMENTO_PARCELA, codigo_tipo_ligacao = :CODIGO_TIPO_LIGACAO,
       codigo_grupo_tensao = :CODIGO_GRUPO_TENSAO, id_conta_corrente_entidade = :ID_CONTA_CORRENTE_ENTIDADE,
       importada = :IMPORTADA, origem_frete = :ORIGEM_FRETE, destino_frete = :DESTINO_FRETE,
       regra_financeira_devolucao = :REGRA_FINANCEIRA_DEVOLUCAO
 WHERE n.sequencial_nota_entrada = :OLD_SEQUENCIAL_NOTA_ENTRADA)");
    // Finds the row by the key it was read with, and names no other table: rows that depend on the
    // note are left to the database's own rules.
    u.deleteSql = QStringLiteral(R"(
DELETE /*PRG #1753*/ FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :OLD_SEQUENCIAL_NOTA_ENTRADA)");
}

// Lists the destined documents of one company that have no entry note yet: as soon as a note with
// the document's key exists, the document leaves the list. CODIGO_EMPRESA is a plain equality
// here, without the "0 means all" branch of SqlNotaEntrada, so the caller has to bind a real
// company code.
QString SqlImportaXML()
{
    // "check" starts at 0 on every opening, so ticks last only as long as the opened rows; it is
    // quoted because CHECK is a reserved word in PostgreSQL. Several partners can share one CNPJ,
    // and each DISTINCT ON keeps a single one: for suppliers 7 and 12 with the same CNPJ, 7 is
    // used and the document appears once. The partner code is the supplier's, then the customer's,
    // then the entity's. The stored XML supplies a value only for a CT-e whose own total is Null.
    // date_trunc counts a document issued at 18:30 on the last day as 00:00, which keeps it within
    // the period.
    return QStringLiteral(R"(
SELECT /*PRG#1753*/ 0 AS "check", mde.id_mdeconsultaretorno, mde.chave, mde.situacao_nfe AS situacao, mde.serie, mde.nnf,
       mde.cnpj_emitente AS cnpj,
       COALESCE(mde.nome_emitente, f.razao_social, '<NÃO IDENTIFICADO>') AS nomeemitente,
       COALESCE(mde.valor_total, vx.valor) AS valortotal,
       mde.dhemi AS dtemissao, mde.handle, mde.tipo_consulta AS especie,
       CASE WHEN mde.xml_download = 'S' THEN 'Sim' ELSE 'Não' END AS xml,
       'Não' AS cadastrado,
       ue.evento, ue.descricao AS mdedescricao,
       mde.arquivo_xml_invalido, mde.cienciaoperacao_confirmada,
       CASE WHEN ue.chave_acesso IS NULL THEN 'Não' WHEN ue.evento = '1' THEN 'Sim/Confirmado' ELSE 'Sim' END AS mde,
       COALESCE(f.codigo_fornecedor, c.codigo_cliente, en.codigo_entidade) AS codigo_cliente_fornecedor,
       CASE WHEN EXISTS (SELECT 1 FROM tulva_ven.item_multicte im WHERE im.cte_chave_acesso = mde.chave)
            THEN 'Sim' ELSE 'Não' END AS multicte
  FROM tulva_fis.mde_consultaretorno mde
  LEFT JOIN (SELECT DISTINCT ON (x.cgc) x.cgc, x.codigo_fornecedor, x.razao_social
               FROM tulva_mat.fornecedor x WHERE x.cgc IS NOT NULL
              ORDER BY x.cgc, x.codigo_fornecedor) f ON f.cgc = mde.cnpj_emitente
  LEFT JOIN (SELECT DISTINCT ON (x.cgc) x.cgc, x.codigo_cliente, x.razao_social
               FROM tulva_fin.cliente x WHERE x.cgc IS NOT NULL
              ORDER BY x.cgc, x.codigo_cliente) c ON c.cgc = mde.cnpj_emitente
  LEFT JOIN (SELECT DISTINCT ON (x.cpf_cnpj) x.cpf_cnpj, x.codigo_entidade
               FROM tulva_ven.entidade x WHERE x.cpf_cnpj IS NOT NULL
              ORDER BY x.cpf_cnpj, x.id_entidade) en ON en.cpf_cnpj = replace(mde.cnpj_emitente, chr(13), '')
  LEFT JOIN ()") + UltimoEvento() + QStringLiteral(R"() ue ON ue.chave_acesso = mde.chave
  LEFT JOIN LATERAL ()") + Trecho(kValorCTe) + QStringLiteral(R"() vx ON mde.valor_total IS NULL AND mde.tipo_consulta = 'CTE'
 WHERE mde.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)
   AND NOT EXISTS (SELECT 1 FROM tulva_mat.nota_entrada ne WHERE ne.chave_acesso_nfe = mde.chave)
   AND (date_trunc('day', mde.dhemi) BETWEEN CAST(:DATA_INICIAL AS timestamp) AND CAST(:DATA_FINAL AS timestamp)
        OR CAST(:ELIMINAR_FILTRO_DATA AS integer) = 1)
   /*FILTRO*/
 ORDER BY mde.id_mdeconsultaretorno DESC
)");
}

// Builds one list from two tables, the CT-e items and the complementary CT-e, with the fragments
// below used in both halves. Those fragments refer to the aliases i and mde, so each half must
// define both, and each table behind i must have the cte_ columns they name. Adding a column to
// `destinado` changes both halves alike and keeps the UNION valid.
QString SqlMultiCTE()
{
    // The destined-document columns of a CT-e's key, as the destined documents' tab reads them.
    const QString destinado = QStringLiteral(R"(
       mde.id_mdeconsultaretorno, mde.chave, mde.situacao_nfe AS situacao, mde.serie, mde.nnf, mde.cnpj_emitente AS cnpj,
       COALESCE(mde.nome_emitente, f.razao_social, '<NÃO IDENTIFICADO>') AS nomeemitente,
       COALESCE(mde.valor_total, vx.valor) AS valortotal, mde.dhemi AS dtemissao, mde.handle, mde.tipo_consulta AS especie,
       CASE WHEN mde.xml_download = 'S' THEN 'Sim' ELSE 'Não' END AS xml, 'Não' AS cadastrado,
       mde.arquivo_xml_invalido, mde.cienciaoperacao_confirmada,
       COALESCE(f.codigo_fornecedor, c.codigo_cliente) AS codigo_cliente_fornecedor,
       CASE i.cte_situacao WHEN 'A' THEN 'Autorizada' WHEN 'C' THEN 'Cancelada' WHEN 'G' THEN 'Denegada'
                           WHEN 'D' THEN 'Digitação' WHEN 'P' THEN 'Processamento' WHEN 'R' THEN 'Rejeitada'
                           WHEN 'T' THEN 'Transmitida' WHEN 'V' THEN 'Validada' WHEN 'I' THEN 'Incompleta' END AS descricao_cte_situacao,
       n.sequencial_nota_entrada, n.situacao AS situacao_nota_entrada, n.nota_entrada AS documento_nota_entrada,
       n.data_emissao AS emissao_nota_entrada, n.serie AS serie_nota_entrada)");
    // The supplier and customer of the issuer's CNPJ, the entry note of the key, the CT-e's value.
    const QString juncoes = QStringLiteral(R"(
  LEFT JOIN (SELECT DISTINCT ON (x.cgc) x.cgc, x.codigo_fornecedor, x.razao_social
               FROM tulva_mat.fornecedor x WHERE x.cgc IS NOT NULL
              ORDER BY x.cgc, x.codigo_fornecedor) f ON f.cgc = mde.cnpj_emitente
  LEFT JOIN (SELECT DISTINCT ON (x.cgc) x.cgc, x.codigo_cliente, x.razao_social
               FROM tulva_fin.cliente x WHERE x.cgc IS NOT NULL
              ORDER BY x.cgc, x.codigo_cliente) c ON c.cgc = mde.cnpj_emitente
  LEFT JOIN tulva_mat.nota_entrada n ON n.chave_acesso_nfe = i.cte_chave_acesso
  LEFT JOIN LATERAL ()") + Trecho(kValorCTe) + QStringLiteral(R"() vx ON mde.valor_total IS NULL AND mde.tipo_consulta = 'CTE'
)");
    // Begins with AND because it follows the WHERE on cte_finalizado in each half. The day is
    // truncated as in SqlImportaXML, so the whole last day is included, and ELIMINAR_FILTRO_DATA 1
    // lifts the period. The FILTRO marker ends up in the text twice, once per half, so a condition
    // put there must be valid for both tables.
    const QString periodo = QStringLiteral(R"(
   AND (date_trunc('day', i.cte_data_emissao) BETWEEN CAST(:DATA_INICIAL AS timestamp) AND CAST(:DATA_FINAL AS timestamp)
        OR CAST(:ELIMINAR_FILTRO_DATA AS integer) = 1)
   /*FILTRO*/
)");
    // UNION ALL pairs columns by position and takes their names from the first SELECT, so the
    // second one fills with NULL what its table does not supply: shipment, order, load protocol,
    // token and PDF. A column added to one half needs a counterpart at the same place in the
    // other. The first half joins the destined document with LEFT JOIN and lists an item even
    // without one, its issuer shown as "<NÃO IDENTIFICADO>"; the second uses an inner join and
    // lists a complementary CT-e only when its document exists. ORDER BY 2 sorts the united rows
    // by issue date.
    return QStringLiteral(R"(
SELECT /*PRG#1753*/ i.id_item_multicte, i.cte_data_emissao, 'MultiCTe' AS tipo, i.sequencial_romaneio, i.sequencial_pedido,
       i.integrado, i.protocolo_integracao, i.protocolo_integracao_carga, i.token_nf, i.cte_numero, i.cte_serie,
       i.cte_chave_acesso, i.cte_situacao, i.cte_xml, i.cte_pdf, i.cte_log_erros, i.cte_finalizado,)")
           + destinado + QStringLiteral(R"(
  FROM tulva_ven.item_multicte i
  LEFT JOIN (SELECT DISTINCT ON (m.chave) m.* FROM tulva_fis.mde_consultaretorno m
              ORDER BY m.chave, m.id_mdeconsultaretorno DESC) mde ON mde.chave = i.cte_chave_acesso)")
           + juncoes + QStringLiteral(" WHERE i.cte_finalizado = 0") + periodo + QStringLiteral(R"(
UNION ALL
SELECT i.id_multicte_complementar, i.cte_data_emissao, 'MultiCTe Complementar', NULL, NULL,
       i.integrado, i.protocolo_integracao, NULL, NULL, i.cte_numero, i.cte_serie,
       i.cte_chave_acesso, i.cte_situacao, i.cte_xml, NULL, i.cte_log_erros, i.cte_finalizado,)")
           + destinado + QStringLiteral(R"(
  FROM tulva_ven.multicte_complementar i
  JOIN (SELECT DISTINCT ON (m.chave) m.* FROM tulva_fis.mde_consultaretorno m
         ORDER BY m.chave, m.id_mdeconsultaretorno DESC) mde ON mde.chave = i.cte_chave_acesso)")
           + juncoes + QStringLiteral(" WHERE i.cte_finalizado = 0") + periodo + QStringLiteral(R"(
 ORDER BY 2 DESC
)");
}

// Feeds the choice of company: those the user is permitted to see, plus "<Todas>" with code 0.
// That 0 is the value SqlNotaEntrada and SqlNotasExportacao read as no company condition, and the
// one EmpresaDoComando replaces by the session's company.
QString SqlEmpresa()
{
    // The union sits in a subquery so that the sort covers the added "<Todas>" row as well. The
    // sort is by the caption, which begins with the code padded to two digits, so companies follow
    // their code and not their name. to_char keeps a blank for the sign: company 1 reads "( 01) "
    // followed by its name.
    return QStringLiteral(R"(
SELECT /*PRG#1753*/ x.codigo_empresa, x.razao_social
  FROM (SELECT e.codigo_empresa, '(' || to_char(e.codigo_empresa, '09') || ') ' || e.razao_social AS razao_social
          FROM tulva_fis.empresa e
         WHERE tulva.permissao_empresa(e.codigo_empresa) = 1
        UNION ALL
        SELECT 0, '<Todas>') x
 ORDER BY x.razao_social)");
}

// The same choice for the export, with the base path and the CNPJ of each company carried along,
// so they are at hand once a company is picked. The "<Todas>" row has neither: both are Null
// there, and code using this list has to expect that.
QString SqlEmpresaExportacao()
{
    // The LEFT JOIN keeps a company that has no row in parametro_livros; it is listed with a Null
    // caminho_base. The two SELECTs of the union must keep the same number of columns, so a column
    // added for the companies needs a NULL in the "<Todas>" row.
    return QStringLiteral(R"(
SELECT x.codigo_empresa, x.razao_social, x.caminho_base, x.cgc
  FROM (SELECT e.codigo_empresa, '(' || to_char(e.codigo_empresa, '09') || ') ' || e.razao_social AS razao_social,
               pl.caminho_base, e.cgc
          FROM tulva_fis.empresa e
          LEFT JOIN tulva_fis.parametro_livros pl ON pl.codigo_empresa = e.codigo_empresa
         WHERE tulva.permissao_empresa(e.codigo_empresa) = 1
        UNION ALL
        SELECT 0, '<Todas>', NULL, NULL) x
 ORDER BY x.razao_social)");
}

// Lists the entry notes that can be exported, which are those with at least one XML stored under
// their access key. The company, permission, origin and customer-return conditions repeat those of
// SqlNotaEntrada, and a change to one of them there has to be considered here too. The situation
// flags and the category's user permission are not applied.
QString SqlNotasExportacao()
{
    // EXISTS tests for the stored XML without joining it, so a key with three stored files still
    // gives one row. The category is a LEFT JOIN here, so a note without one remains in the list.
    // The period has no switch to lift it, and data_entrada is compared with its time of day, not
    // cut to the day as in SqlImportaXML. The situation text comes from the linked nota_fiscal
    // when that one exists with emitente 0, and from the entry note itself otherwise.
    return QStringLiteral(R"(
SELECT /*PRG#1753*/ 0 AS "check", n.*,
       COALESCE(mdn.codigo, mdc.codigo) AS codigo_modelo_documento, mdn.descricao AS descricao_modelo_documento,
       substr(CASE WHEN nfe.id_nota_fiscal IS NOT NULL AND nfe.emitente = 0
                   THEN tulva_nfe.descricao_situacao(nfe.situacao, 'NF')
                   ELSE tulva_nfe.descricao_situacao(n.situacao, 'NE') END, 1, 255) AS desc_situacao,
       CASE WHEN nfe.id_nota_fiscal IS NOT NULL AND nfe.emitente = 0
            THEN tulva_nfe.descricao_forma_emissao(COALESCE(nfe.forma_emissao, 1)) END AS desc_forma_emissao,
       CASE WHEN f.cgc IS NULL THEN n.codigo_cliente ELSE n.codigo_fornecedor END AS codigo_cliente_fornecedor,
       CASE WHEN f.cgc IS NULL THEN c.razao_social ELSE f.razao_social END AS nome_cliente_fornecedor,
       f.cgc AS cgc_fornecedor,
       nfe.usuario_criacao || ' ' || to_char(nfe.data_criacao, 'DD/MM/YYYY HH24:MI') AS criacao,
       CASE WHEN COALESCE(n.importada, 0) = 1 THEN 'Sim' ELSE 'Não' END AS importada_d,
       CASE WHEN ue.evento IN ('CO', '1') THEN 'Sim/Confirmado' END AS mde,
       ue.descricao AS ultimo_evento,
       tp.valor AS valor_titulo
  FROM tulva_mat.nota_entrada n
  LEFT JOIN tulva_mat.categoria_nota_entrada t ON t.numero = n.sequencial_categoria_entrada
  LEFT JOIN tulva_fis.modelo_documento_efd mdn ON mdn.id_modelo_documento_efd = n.id_modelo_documento_efd
  LEFT JOIN tulva_fis.modelo_documento_efd mdc ON mdc.id_modelo_documento_efd = t.id_modelo_documento_efd
  LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
  LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
  LEFT JOIN tulva_nfe.nota_fiscal nfe ON nfe.id_nota_fiscal = n.id_nota_fiscal
  LEFT JOIN tulva_fin.titulo_pagar tp ON tp.sequencial_titulo_pagar = n.sequencial_titulo_pagar
  LEFT JOIN ()") + UltimoEvento() + QStringLiteral(R"() ue ON ue.chave_acesso = n.chave_acesso_nfe
 WHERE EXISTS (SELECT 1 FROM tulva_fis.mde_xmlnfe x WHERE x.chave = n.chave_acesso_nfe)
   AND (CAST(:CODIGO_EMPRESA AS numeric) = 0 OR n.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric))
   AND n.codigo_empresa IN (SELECT ep.codigo_empresa FROM tulva.empresas_permitidas ep WHERE ep.username = tulva.usuario_banco())
   AND n.origem IN ('M', 'D', 'R', 'A')
   AND NOT EXISTS (SELECT 1 FROM tulva_ven.devolucao_cliente dc WHERE dc.sequencial_nota_entrada = n.sequencial_nota_entrada)
   AND n.data_entrada BETWEEN CAST(:DATA_INICIAL AS timestamp) AND CAST(:DATA_FINAL AS timestamp)
)");
}

// Replaces n.* in a statement by the named columns of nota_entrada without arquivo_xml, so a list
// of many notes does not carry a whole document in each row. The rest of the statement is
// unchanged, and so are the other column names. Code that reads arquivo_xml cannot use a query
// prepared this way.
QString SemDocumentoDaNota(platform::Database& banco, const QString& sql)
{
    // The blank before and the comma after are part of the search text. Both SqlNotaEntrada and
    // SqlNotasExportacao contain it in this exact form; writing their select list as "n.* ," or
    // with a line break before n.* would make the search miss it.
    static const QString todas = QStringLiteral(" n.*,");
    const qsizetype onde = sql.indexOf(todas);
    // A statement without that text is returned as it came, before the database is asked anything.
    if (onde < 0) return sql;
    // The names come from the catalogue on each call, so a column added to the table appears here
    // without a change to the code. A positive attnum leaves out PostgreSQL's system columns, and
    // attisdropped leaves out dropped ones, which keep an entry in pg_attribute and could not be
    // selected. quote_ident protects names that need quotes, and the order by attnum is the one
    // n.* would give. The cast to regclass raises an error if the table does not exist.
    const QString colunas = banco.connection().scalar(QStringLiteral(R"(
SELECT string_agg('n.' || quote_ident(a.attname), ', ' ORDER BY a.attnum)
  FROM pg_attribute a
 WHERE a.attrelid = CAST('tulva_mat.nota_entrada' AS regclass) AND a.attnum > 0 AND NOT a.attisdropped
   AND a.attname <> 'arquivo_xml')")).toString();
    // The replacement changes the string in place, so it works on a copy and the caller's text
    // stays as it was.
    QString texto = sql;
    // Only the occurrence found above is replaced, with the blank and the comma put back around
    // the list. For a table with the columns a, b and arquivo_xml, " n.*," becomes " n.a, n.b,",
    // and the column that follows in the statement still parses.
    return texto.replace(onde, todas.size(), u' ' + colunas + u',');
}

} // namespace tulva::entry_notes::list
