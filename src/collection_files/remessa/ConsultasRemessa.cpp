// The remittance detail form's queries the writers read their rows from.
#include "collection_files/remessa/ConsultasRemessa.h"

#include "collection_files/remessa/ContratoRemessa.h"
#include "platform/DatabaseError.h"
#include "platform/JitOff.h"
#include "platform/Query.h"

namespace tulva::cob::remessa {

namespace {

// The remittance's instructions, each with the abatement facts of its title over all the
// title's instructions in the remittance (the rules of tulva_fin.valor_abatimento_remessa and
// tulva_fin.apenas_instrucao_abatimento, worked out in the same pass instead of looked up again
// for every row): the sum of the abatement amounts, and whether the title has an instruction
// that is not an abatement (an abatement then travels in that instruction's record and makes
// no line of its own). An abatement kind changes field "A" with an amount complement ("N").
// Window sums over the remittance's own rows: no join whose plan could rescan per row when
// the statistics are stale (instructions are attached just before the file is written).
const char* const kInstrucoes = R"(
inst AS (
  SELECT i.*, coalesce(ic.campo_modificacao = 'A' AND ic.tipo_complemento = 'N', false) AS e_abatimento,
         sum(CASE WHEN i.complemento ~ '^\s*[0-9]+([.,][0-9]+)?\s*$'
                  THEN replace(trim(i.complemento), ',', '.')::numeric ELSE 0 END)
           FILTER (WHERE ic.campo_modificacao = 'A' AND ic.tipo_complemento = 'N') OVER titulo AS abatimento,
         bool_or(NOT coalesce(ic.campo_modificacao = 'A' AND ic.tipo_complemento = 'N', false)) OVER titulo AS outra_instrucao
    FROM p
    JOIN tulva_fin.instrucao_titulo i ON i.sequencial_remessa = p.remessa
    LEFT JOIN tulva_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
  WINDOW titulo AS (PARTITION BY i.sequencial_titulo_receber)
),)";

// The fine of the title, for every remittance query. CALCULO_MULTA "METODO_A" keeps MULTA as a
// percentage of the title's value; under any other method MULTA is the amount itself (the title
// entry stores the amount under "METODO_C"). The bank queries of 356 and 341 once read
// "METODO_C" as the percentage, and so sent a fine of 10 % where the title held 10 reais.
// v_multa: the amount, rounded to cents; p_multa: the percentage, unrounded.
const char* const kMulta = R"(round(CASE WHEN cfg.calculo_multa = 'METODO_A' THEN t.valor * t.multa / 100 ELSE t.multa END, 2) AS v_multa,
         CASE WHEN cfg.calculo_multa = 'METODO_A' THEN t.multa ELSE t.multa / nullif(t.valor, 0) * 100 END AS p_multa,)";

// Rows shared by qryRemessaCNAB400 and its totals: the remittance's instructions with
// everything a record needs, the effective due date and the interest and fine figures worked
// out once. Amount formats: N digits with two implied decimals are round(x * 100) zero-filled.
// Every lookup is a join or a fact of ab: the query makes no per-row calls into the database.
const char* const kBaseCNAB400 = R"(
WITH p AS (
  SELECT CAST(:SEQUENCIAL_REMESSA AS numeric) AS remessa, CAST(:CODIGO_BANCO AS numeric) AS banco
),
cfg AS (
  SELECT max(s.calculo_mora) AS calculo_mora, max(s.calculo_multa) AS calculo_multa FROM tulva.config_tulva s
),
-- The account's tax numbers as digits, worked out once for the remittance instead of per row.
conta AS MATERIALIZED (
  SELECT tulva.so_numero(emp.cgc) AS emp_cgc_numeros, tulva.so_numero(ag.cnpj) AS ag_cnpj_numeros,
         tulva.so_numero(cc.cpf_cnpj_avalista) AS avalista_numeros
    FROM p
    JOIN tulva_fin.remessa r ON r.sequencial_remessa = p.remessa
    JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = r.sequencial_conta_corrente
    JOIN tulva_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
    JOIN tulva_fis.empresa emp ON emp.codigo_empresa = cc.codigo_empresa
),%INSTRUCOES%
-- The remittance's date and the run's as the records write them, formatted once.
datas AS (
  SELECT to_char(r.data, 'DD/MM/YYYY') AS data_remessa_cbx, to_char(r.data, 'DDMMYYYYHH24MISS') AS data_hora_remessa_240,
         to_char(r.data, 'DDMMYYYY') AS data_remessa_240, to_char(localtimestamp, 'DD/MM/YYYY') AS data_processamento
    FROM p JOIN tulva_fin.remessa r ON r.sequencial_remessa = p.remessa
),
-- The first note (by its number) of each title of the remittance, for all the titles at once.
notas AS (
  SELECT DISTINCT ON (rt.sequencial_titulo_receber) rt.sequencial_titulo_receber,
         n.nota_saida, n.serie, n.valor_total_nota, n.data_emissao, n.chave_acesso_nfe
    FROM tulva_fin.relacionamento_titulo_receber rt
    JOIN tulva_mat.nota_saida n ON n.sequencial_nota_saida = rt.sequencial_nota_saida
   WHERE rt.sequencial_titulo_receber IN (SELECT it.sequencial_titulo_receber FROM p
                                            JOIN tulva_fin.instrucao_titulo it ON it.sequencial_remessa = p.remessa)
   ORDER BY rt.sequencial_titulo_receber, n.sequencial_nota_saida
),
-- What each title of the remittance received up to today, for all the titles at once: its open
-- value is the one rule of the titles' open value (tulva_fin_pkg_titulo_receber.valor_aberto_regra).
recebidos AS (
  SELECT v.sequencial_titulo_receber, sum(v.valor_bruto) AS recebido
    FROM tulva_fin.v_recebido_titulo_receber v
   WHERE v.sequencial_titulo_receber IN (SELECT it.sequencial_titulo_receber FROM p
                                           JOIN tulva_fin.instrucao_titulo it ON it.sequencial_remessa = p.remessa)
     AND v.data::date <= current_date
   GROUP BY v.sequencial_titulo_receber
),
base AS (
  SELECT i.sequencial_instrucao_receber, i.sequencial_remessa, i.codigo_instrucao_cobranca AS codigo_instrucao,
         i.complemento, i.data AS data_instrucao, i.situacao_aprovacao AS aprovacao_instrucao,
         t.*, t.codigo_banco AS banco_titulo, rc.recebido AS recebido_titulo,
         c.codigo_cliente AS cli_codigo, c.razao_social AS cli_razao, c.tipo_pessoa AS cli_tipo, c.cpf_cnpj AS cli_cpf_cnpj,
         c.endereco, c.numero AS cli_numero, c.bairro, c.cidade AS cli_cidade, c.uf, c.cep AS cli_cep, c.fone,
         c.endereco_cobranca, c.numero_cobranca AS cli_numero_cobranca, c.bairro_cobranca, c.cidade_cobranca, c.uf_cobranca,
         c.cep_cobranca, c.fone_cobranca,
         trim(coalesce(c.endereco_cobranca, '') || coalesce(c.numero_cobranca, '')) <> '' AS cobranca,
         ci.descricao AS ci_descricao, ci.uf AS ci_uf,
         r.data AS data_remessa, r.numero_remessa,
         cc.sequencial_conta_corrente AS cc_seq, cc.numero_conta, cc.digito_conta, cc.codigo_cedente, cc.digito_cedente,
         cc.codigo_empresa_banco, cc.identificacao_empresa_cobranca, cc.aceite_cobranca, cc.imprime_sacador_avalista,
         cc.sacador_avalista, cc.tipo_pessoa_avalista, cc.cpf_cnpj_avalista, cc.nome_empresa_mae, cc.nome_beneficiario,
         coalesce(cc.utiliza_cobrebemx, 0) AS cobrebemx, cc.prefixo_boleto, cc.uso_banco_cobranca, cc.tipo_cnpj_remessa,
         cc.layout_remessa, cc.dias_receb_apos_vencimento, cc.numeracao_remessa_anual, cc.posto_agencia,
         ag.codigo_agencia, ag.digito_agencia, ag.cnpj AS ag_cnpj,
         ec.codigo_carteira, ec.impressao_vencimento_fat, ec.cobranca_registrada,
         ca.carteira_remessa, ca.carteira_impressao, ca.instrucao_1, ca.instrucao_2, ca.variacao, ca.especie_boleto,
         ca.tipo_cobranca, ca.imprime_boleto, ca.dias_protesto, ca.dias_devolucao,
         emp.razao_social AS emp_razao, emp.tipo_pessoa AS emp_tipo, emp.cgc AS emp_cgc, emp.endereco AS emp_endereco,
         emp.bairro AS emp_bairro, emp.cidade AS emp_cidade, emp.uf AS emp_uf, emp.cep AS emp_cep,
         bc.nome AS bc_nome, br.codigo_banco AS br_codigo, br.nome AS br_nome, br.densidade_gravacao,
         br.versao_leiaute_arquivo, br.versao_leiaute_lote,
         ib.retorna_tit_carteira_cobranca, ib.tipo_cobranca1, ib.tipo_cobranca2, ib.codigo_instrucao_remessa AS ib_remessa,
         bt.nome AS bt_nome, i.outra_instrucao,
         ns.nota_saida AS ns_numero, ns.serie AS ns_serie, ns.valor_total_nota, ns.data_emissao AS ns_emissao,
         ns.chave_acesso_nfe,
         cfg.calculo_mora, cfg.calculo_multa, p.banco AS banco_param,
         conta.emp_cgc_numeros, conta.ag_cnpj_numeros, conta.avalista_numeros,
         CASE WHEN i.codigo_instrucao_cobranca = 6 AND i.complemento ~ '^\s*\d{2}/\d{2}/\d{4}\s*$'
              THEN to_date(trim(i.complemento), 'DD/MM/YYYY')::timestamp
              WHEN ec.impressao_vencimento_fat = 'O' THEN t.data_vencimento_original
              ELSE t.data_vencimento END AS venc,
         CASE WHEN cfg.calculo_mora = 'METODO_C' THEN t.mora_diaria
              ELSE t.mora_diaria / nullif(t.valor, 0) * 100 END AS p_mora,
         CASE WHEN cfg.calculo_mora = 'METODO_C' THEN t.valor * t.mora_diaria / 100
              ELSE t.mora_diaria END AS v_mora,
         %MULTA%
         CASE WHEN i.situacao_aprovacao = 'A' THEN coalesce(i.abatimento, 0) ELSE 0 END AS v_abatimento,
         trim(coalesce(nullif(trim(ca.carteira_remessa), ''), ca.carteira_impressao)) AS cr
    FROM p CROSS JOIN cfg CROSS JOIN conta
    JOIN inst i ON true
    JOIN tulva_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
    JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = i.sequencial_titulo_receber
    JOIN tulva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
    JOIN tulva_fin.remessa r ON r.sequencial_remessa = p.remessa
    JOIN tulva_fin.especie_titulo et ON et.sequencial_especie_titulo = t.sequencial_especie_titulo
    JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = r.sequencial_conta_corrente
    JOIN tulva_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
    JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca
    JOIN tulva_fin.carteira ca ON ca.codigo_carteira = ec.codigo_carteira
    JOIN tulva_fin.parametros pr ON pr.codigo_empresa = t.codigo_empresa
    JOIN tulva_fis.empresa emp ON emp.codigo_empresa = cc.codigo_empresa
    JOIN tulva_fin.instrucao_banco ib ON ib.codigo_banco = p.banco
                                     AND ib.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
    LEFT JOIN tulva_fin.banco br ON br.codigo_banco = p.banco
    LEFT JOIN tulva_fin.banco bt ON bt.codigo_banco = t.codigo_banco
    LEFT JOIN tulva_fin.cep cp ON cp.cep = c.cep
    LEFT JOIN tulva_fin.cidade ci ON ci.codigo_cidade = cp.codigo_cidade
    LEFT JOIN tulva_fin.banco bc ON bc.codigo_banco = t.banco_correspondente
    LEFT JOIN notas ns ON ns.sequencial_titulo_receber = t.sequencial_titulo_receber
    LEFT JOIN recebidos rc ON rc.sequencial_titulo_receber = t.sequencial_titulo_receber
   WHERE ic.gera_remessa = 1
     AND i.situacao_aprovacao = 'A'
     AND coalesce(ib.nao_enviar, 0) <> 1
     AND NOT (i.e_abatimento AND i.outra_instrucao)
),
linhas AS (
  SELECT b.*, row_number() OVER (ORDER BY b.numero_titulo, b.sequencial_instrucao_receber) AS linha
    FROM base b
),
-- The remittance's totals, one row read beside every line (no window holds all the lines).
-- QTDE_COBRANCA_* count the titles of each wallet kind, one for every row (every P, Q, R of the
-- CNAB 240 file): FEBRABAN's batch trailer and the banks' own define them so, not as records.
tot AS (
  SELECT to_char(count(*) + 2, 'FM000000') AS total_linhas,
         count(DISTINCT b.sequencial_titulo_receber) AS qtd_titulos, sum(b.valor) AS valor_total_titulos,
         to_char(count(*) FILTER (WHERE b.tipo_cobranca = 0), 'FM000000') AS qtde_cobranca_simples,
         to_char(count(*) FILTER (WHERE b.tipo_cobranca = 4), 'FM000000') AS qtde_cobranca_vinculada,
         to_char(count(*) FILTER (WHERE b.tipo_cobranca = 1), 'FM000000') AS qtde_cobranca_caucionada,
         to_char(count(*) FILTER (WHERE b.tipo_cobranca = 2), 'FM000000') AS qtde_cobranca_descontada,
         to_char(round(coalesce(sum(b.valor) FILTER (WHERE b.tipo_cobranca = 0), 0) * 100), 'FM00000000000000000') AS valor_cobranca_simples,
         to_char(round(coalesce(sum(b.valor) FILTER (WHERE b.tipo_cobranca = 4), 0) * 100), 'FM00000000000000000') AS valor_cobranca_vinculada,
         to_char(round(coalesce(sum(b.valor) FILTER (WHERE b.tipo_cobranca = 1), 0) * 100), 'FM00000000000000000') AS valor_cobranca_caucionada,
         to_char(round(coalesce(sum(b.valor) FILTER (WHERE b.tipo_cobranca = 2), 0) * 100), 'FM00000000000000000') AS valor_cobranca_descontada
    FROM base b
)
)";

} // namespace

QString SqlRemessaCNAB400()
{
    QString sql = QString::fromUtf8(kBaseCNAB400);
    sql.replace(QStringLiteral("%INSTRUCOES%"), QString::fromUtf8(kInstrucoes));
    sql.replace(QStringLiteral("%MULTA%"), QString::fromUtf8(kMulta));
    sql += QStringLiteral(R"(
SELECT /*PRG# 7572*/
  coalesce(trim(l.ns_numero::text),
           trim(CASE WHEN l.numero_titulo ~ '[-./\\ ]'
                     THEN substr(l.numero_titulo, 1,
                                 length(l.numero_titulo) - strpos(reverse(translate(l.numero_titulo, './\ ', '----')), '-'))
                     ELSE l.numero_titulo END)) AS nota_fiscal,
  l.codigo_cedente, l.digito_cedente,
  tulva_fin_pkg_remessa.formata_codigo_cedente(l.banco_titulo, coalesce(l.codigo_cedente, '') || coalesce(l.digito_cedente, '')) AS codigo_cedente_formatado,
  CASE l.emp_tipo WHEN 'F' THEN '01' ELSE '02' END AS tipo_inscricao_empresa,
  '02' AS tipo_inscricao_agencia,
  l.emp_cgc_numeros AS inscricao_empresa,
  CASE WHEN l.imprime_sacador_avalista = 1 THEN coalesce(nullif(l.avalista_numeros, ''), l.emp_cgc_numeros)
       ELSE l.emp_cgc_numeros END AS inscricao_empresa_sacador,
  l.ag_cnpj_numeros AS inscricao_agencia,
  l.emp_razao AS nome_empresa, l.nome_empresa_mae, l.bc_nome AS nome_banco,
  CASE WHEN l.imprime_sacador_avalista = 1 THEN '04' WHEN l.emp_tipo = 'F' THEN '01' ELSE '02' END AS tipo_inscricao_sacador,
  CASE WHEN l.imprime_sacador_avalista = 1 THEN CASE l.tipo_pessoa_avalista WHEN 'F' THEN '03' ELSE '04' END
       WHEN l.emp_tipo = 'F' THEN '01' ELSE '02' END AS tipo_inscricao_sacador2,
  CASE l.tipo_pessoa_avalista WHEN 'F' THEN '01' ELSE '02' END AS tipo_inscricao_sacador3,
  l.emp_endereco AS logradouro_sacador, l.emp_bairro AS bairro_sacador, l.emp_cidade AS cidade_sacador,
  l.emp_uf AS estado_sacador, translate(l.emp_cep, '.-', '') AS cep_sacador,
  l.codigo_agencia AS prefixo_agencia, l.digito_agencia,
  trim(l.numero_conta) AS conta_corrente, l.digito_conta AS digito_conta_corrente,
  l.identificacao_empresa_cobranca, l.codigo_empresa_banco, l.aceite_cobranca, l.imprime_sacador_avalista,
  l.sacador_avalista, l.tipo_pessoa_avalista,
  CASE WHEN l.imprime_sacador_avalista = 1 THEN l.sacador_avalista ELSE l.emp_razao END AS sacador_avalista_preenchido,
  CASE l.tipo_pessoa_avalista WHEN 'F' THEN '02' ELSE '01' END AS tipo_inscricao_sac_avalista,
  CASE l.tipo_pessoa_avalista WHEN 'F' THEN '01' ELSE '02' END AS tipo_inscricao_sac_avalista637,
  coalesce(nullif(l.avalista_numeros, ''), l.emp_cgc_numeros) AS cpf_cnpj_avalista,
  lpad(l.cc_seq::text, 10, '0') || lpad(l.sequencial_titulo_receber::text, 15, '0') AS seu_numero,
  l.codigo_carteira,
  CASE WHEN l.banco_param = 224 AND l.banco_titulo = 237 THEN '6' ELSE l.cr END AS carteira_impressao,
  l.cr AS carteira_remessa,
  CASE WHEN l.carteira_impressao = '358' THEN 'D' ELSE 'I' END AS tipo_carteira,
  l.instrucao_1, l.instrucao_2, l.variacao AS variacao_carteira,
  CASE WHEN l.cobrebemx = 0 THEN l.especie_boleto ELSE 'DM' END AS especie_boleto,
  CASE WHEN l.banco_param = 745 THEN CASE l.tipo_cobranca WHEN 0 THEN 1 WHEN 1 THEN 2 END
       WHEN l.banco_param = 320 THEN CASE l.tipo_cobranca WHEN 0 THEN 1 WHEN 1 THEN 4 END
       ELSE l.tipo_cobranca END AS tipo_cobranca,
  l.imprime_boleto, l.dias_protesto,
  lpad(coalesce(l.dias_protesto, 0)::text, 3, '0') AS dias_protesto_formatado,
  CASE WHEN coalesce(l.dias_protesto, 0) > 0 THEN 1 ELSE 2 END AS protestar,
  coalesce(nullif(trim(l.ib_remessa), ''), lpad(l.codigo_instrucao::text, 2, '0')) AS codigo_instrucao_cobranca,
  trim(CASE WHEN l.imprime_boleto = 0 THEN coalesce(nullif(l.numero_titulo_banco, '.'), '0')
       WHEN l.imprime_boleto = 1 THEN
         CASE
           WHEN l.banco_param = 1 THEN tulva_fin_pkg_remessa.numero_titulo_brasil(coalesce(l.numero_titulo_banco, '0'),
                  length(trim(CASE WHEN l.layout_remessa = 1 THEN l.codigo_empresa_banco ELSE l.prefixo_boleto END)), l.numero_titulo)
           WHEN l.banco_param = 104 THEN trim(substr(tulva_fin_pkg_remessa.numero_titulo_banco_cef(l.cr, coalesce(l.numero_titulo_banco, '0'), l.cobrebemx, l.numero_titulo), 3, 15))
           WHEN l.banco_param IN (237, 633, 229) THEN tulva_fin_pkg_remessa.numero_titulo_bradesco(l.cr, l.numero_titulo_banco, l.numero_titulo)
           WHEN l.banco_param = 348 THEN tulva_fin_pkg_remessa.numero_titulo_bradesco(l.carteira_impressao, l.numero_titulo_banco, l.numero_titulo)
           WHEN l.banco_param = 329 THEN tulva_fin_pkg_remessa.numero_titulo_qi_quata(l.cr, l.numero_titulo_banco, l.numero_titulo)
           WHEN l.banco_param = 457 THEN tulva_fin_pkg_remessa.numero_titulo_uy3(l.cr, l.numero_titulo_banco, l.numero_titulo)
           WHEN l.banco_param = 94 THEN tulva_fin_pkg_remessa.numero_titulo_finaxis(l.cr, l.numero_titulo_banco, l.numero_titulo)
           WHEN l.banco_param = 604 THEN CASE WHEN l.banco_titulo = 604
                  THEN tulva_fin_pkg_remessa.numero_titulo_industrial(l.codigo_agencia, l.carteira_impressao, l.numero_titulo_banco, l.numero_titulo)
                  ELSE tulva_fin_pkg_remessa.numero_titulo_bradesco(coalesce(l.carteira_impressao, trim(l.carteira_remessa)), l.numero_titulo_banco, l.numero_titulo) END
           WHEN l.banco_param = 653 THEN tulva_fin_pkg_remessa.numero_titulo_voiter(coalesce(l.numero_titulo_banco, '0'), l.numero_titulo)
           WHEN l.banco_param = 246 THEN CASE WHEN l.banco_titulo = 237
                  THEN tulva_fin_pkg_remessa.numero_titulo_bradesco(l.carteira_impressao, l.numero_titulo_banco, l.numero_titulo)
                  ELSE tulva_fin_pkg_remessa.numero_titulo_abc_brasil(l.codigo_agencia, l.carteira_impressao, l.numero_titulo_banco, l.numero_titulo) END
           WHEN l.banco_param = 212 THEN tulva_fin_pkg_remessa.numero_titulo_original(l.codigo_agencia, l.carteira_impressao, l.numero_titulo_banco, l.numero_titulo)
           WHEN l.banco_param = 623 THEN CASE WHEN l.banco_titulo = 237
                  THEN tulva_fin_pkg_remessa.numero_titulo_bradesco(l.carteira_impressao, l.numero_titulo_banco, l.numero_titulo) END
           WHEN l.banco_param = 224 THEN CASE WHEN l.banco_titulo = 224
                  THEN tulva_fin_pkg_remessa.numero_titulo_fibra(l.codigo_agencia, l.carteira_impressao, l.numero_titulo_banco, l.numero_titulo)
                  WHEN l.banco_titulo = 237 THEN tulva_fin_pkg_remessa.numero_titulo_bradesco(l.cr, l.numero_titulo_banco, l.numero_titulo)
                  ELSE coalesce(nullif(l.numero_titulo_banco, '.'), '0') END
           WHEN l.banco_param = 320 THEN '0' || tulva_fin_pkg_remessa.numero_titulo_bicbanco(l.codigo_agencia, l.numero_titulo_banco, l.numero_titulo)
           WHEN l.banco_param = 707 THEN CASE WHEN l.banco_titulo = 707 THEN l.numero_titulo_banco
                  ELSE tulva_fin_pkg_remessa.numero_titulo_bradesco(l.variacao, l.numero_titulo_banco, l.numero_titulo) END
           WHEN l.banco_param = 409 THEN tulva_fin_pkg_remessa.numero_titulo_unibanco(coalesce(l.numero_titulo_banco, '0'), l.numero_titulo)
           WHEN l.banco_param = 422 THEN tulva_fin_pkg_remessa.numero_titulo_safra(coalesce(l.numero_titulo_banco, '0'), l.numero_titulo)
           WHEN l.banco_param = 453 THEN tulva_fin_pkg_remessa.numero_titulo_rural(l.identificacao_empresa_cobranca, coalesce(right(l.numero_titulo_banco, 7), '0'), l.numero_titulo)
           WHEN l.banco_param = 745 THEN tulva_fin_pkg_remessa.numero_titulo_citibank(coalesce(l.numero_titulo_banco, '0'), l.numero_titulo)
           WHEN l.banco_param IN (353, 33, 4) THEN tulva_fin_pkg_remessa.numero_titulo_santander(coalesce(l.numero_titulo_banco, '0'), l.numero_titulo)
           WHEN l.banco_param = 637 THEN CASE
                  WHEN l.banco_titulo = 237 THEN tulva_fin_pkg_remessa.numero_titulo_bradesco(trim(l.carteira_impressao), l.numero_titulo_banco, l.numero_titulo)
                  WHEN l.banco_titulo = 33 THEN tulva_fin_pkg_remessa.numero_titulo_santander(coalesce(l.numero_titulo_banco, '0'), l.numero_titulo)
                  WHEN l.banco_titulo = 341 THEN l.numero_titulo_banco
                  ELSE tulva_fin_pkg_remessa.numero_titulo_hsbc(coalesce(l.numero_titulo_banco, '0'), l.numero_titulo) END
           -- The beneficiary code, or the account when the code is none (its five digits zeros),
           -- as the boleto takes them.
           WHEN l.banco_param = 748 THEN tulva_fin_pkg_remessa.numero_titulo_sicredi(l.codigo_agencia, l.posto_agencia,
                  CASE WHEN tulva_fin_pkg_remessa.campo(l.codigo_cedente, 5, l.numero_titulo) = '00000' THEN l.numero_conta
                       ELSE l.codigo_cedente END, l.numero_titulo_banco, l.numero_titulo)
           -- The beneficiary code (9) followed by its digit (1), each as the boleto takes it.
           WHEN l.banco_param = 756 THEN tulva_fin_pkg_remessa.numero_titulo_sicoob(l.codigo_agencia,
                  tulva_fin_pkg_remessa.campo(l.codigo_cedente, 9, l.numero_titulo)
                  || tulva_fin_pkg_remessa.campo(l.digito_cedente, 1, l.numero_titulo), l.numero_titulo_banco, l.numero_titulo)
           WHEN l.banco_param = 643 THEN tulva_fin_pkg_remessa.numero_titulo_pine(l.codigo_agencia, l.carteira_impressao, l.numero_titulo_banco, l.numero_titulo)
           WHEN l.banco_param = 21 THEN tulva_fin_pkg_remessa.numero_titulo_banestes(coalesce(l.numero_titulo_banco, '0'), l.numero_titulo)
           ELSE coalesce(nullif(l.numero_titulo_banco, '.'), '0')
         END
  END) AS nosso_numero,
  CASE WHEN l.banco_titulo IN (237, 457) OR l.banco_correspondente = 238
       THEN tulva_fin_pkg_remessa.numero_titulo_bradesco(l.carteira_impressao, l.numero_titulo_banco, l.numero_titulo) END AS nosso_numero_bradesco,
  l.numero_titulo_banco, l.nosso_numero_bcocorrespondente, l.sequencial_titulo_receber, l.numero_titulo,
  l.banco_titulo AS codigo_banco, l.banco_correspondente, l.id_especie_cobranca,
  trim(tulva_fin_pkg_remessa.formata_data_remessa(l.banco_param, l.data_remessa)) AS data_remessa,
  l.numero_remessa, l.sequencial_remessa, l.complemento,
  l.v_multa AS valor_multa,
  to_char(round(coalesce(l.v_multa, 0) * 100), 'FM0000000000') AS valor_multa_formatado,
  round(l.p_multa, 2) AS porcentagem_multa,
  -- at least four digits and never cut: lpad would cut a fine of 100 % to "1000", a tenth of it
  to_char(trunc(coalesce(l.p_multa, 0), 2) * 100, 'FM9999999990000') AS porcentagem_multa_char,
  to_char(round(coalesce(l.p_multa, 0) * 10000), 'FM0000000000000') AS porcentagem_multa_4c,
  to_char(round(coalesce(l.p_multa, 0) * 100), 'FM000000000000000') AS porcentagem_multa_2c,
  round(coalesce(l.v_multa, 0) / 30, 2) AS "VALOR_MULTA_diaria",
  to_char(l.data_emissao, 'DDMMYY') AS data_emissao,
  to_char(l.venc, 'DDMMYY') AS data_vencimento,
  CASE WHEN coalesce(l.mora_diaria, 0) = 0 THEN '000000' ELSE to_char(l.data_vencimento, 'DDMMYY') END AS data_mora,
  CASE WHEN l.cobrebemx = 0 THEN to_char(round(coalesce(l.valor, 0) * 100), 'FM0000000000000') ELSE l.valor::text END AS valor,
  to_char(round(tulva_fin_pkg_titulo_receber.valor_aberto_regra(l.valor, l.abatimento, l.data_baixa, l.recebido_titulo,
                                                                 current_date) * 100),
          'FM0000000000000') AS valor_aberto,
  CASE WHEN l.cobrebemx <> 0 THEN round(l.v_mora, 2) ELSE l.v_mora END AS valor_mora_diaria_s_formato,
  CASE WHEN l.cobrebemx = 0 THEN to_char(round(coalesce(l.v_mora, 0) * 100), 'FM0000000000000')
       ELSE round(l.v_mora, 2)::text END AS valor_mora_diaria,
  CASE WHEN l.banco_param = 756 THEN round(l.p_mora, 2)
       WHEN l.cobrebemx = 0 THEN round(coalesce(l.p_mora, 0) * 100)
       ELSE l.p_mora END AS porcentagem_mora_diaria,
  CASE WHEN l.banco_param = 1 THEN to_char(round(round(coalesce(l.p_mora, 0) * 30, 2) * 100), 'FM000000000000000')
       ELSE to_char(round(CASE WHEN l.banco_param = 756 OR l.cobrebemx = 0 THEN round(coalesce(l.p_mora, 0), 2)
                               ELSE coalesce(l.p_mora, 0) END * 30 * 100), 'FM0000000000000') END AS porcentagem_mora_mes,
  CASE WHEN l.cobrebemx = 0 THEN to_char(round(coalesce(l.valor * l.desconto / 100, 0) * 100), 'FM0000000000000')
       ELSE (l.valor * l.desconto / 100)::text END AS valor_desconto,
  l.desconto AS porcentagem_desconto,
  CASE WHEN l.banco_param = 604 THEN to_char(round(coalesce(l.abatimento, 0) * 100), 'FM0000000000000')
       WHEN l.cobrebemx = 0 THEN to_char(round(l.v_abatimento * 100), 'FM0000000000000')
       ELSE trim(l.v_abatimento::text) END AS valor_abatimento,
  coalesce(to_char(l.data_desconto, 'DDMMYY'), '000000') AS data_desconto,
  l.cli_codigo AS codigo_cliente, l.cli_razao AS razao_social_cliente,
  CASE l.cli_tipo WHEN 'F' THEN '01' WHEN 'J' THEN '02' ELSE '03' END AS tipo_inscricao_cliente,
  CASE l.cli_tipo WHEN 'J' THEN '01' WHEN 'F' THEN '02' END AS tipo_inscricao_cliente_na,
  CASE WHEN l.cobranca
       THEN trim(coalesce(l.endereco_cobranca, '') || ' ' || coalesce(l.cli_numero_cobranca, ''))
       ELSE trim(coalesce(l.endereco, '') || ' ' || coalesce(l.cli_numero, '')) END AS endereco_cliente,
  CASE WHEN l.cobranca
       THEN l.bairro_cobranca ELSE l.bairro END AS bairro_cliente,
  CASE WHEN l.cobranca
       THEN coalesce(l.cidade_cobranca, ' ') ELSE coalesce(l.ci_descricao, l.cli_cidade) END AS cidade_cliente,
  CASE WHEN l.cobranca
       THEN coalesce(l.uf_cobranca, l.uf) ELSE coalesce(l.uf, l.ci_uf) END AS uf_cliente,
  replace(CASE WHEN l.cobranca
               THEN l.cep_cobranca ELSE l.cli_cep END, '-', '') AS cep_cliente,
  replace(replace(translate(l.cli_cpf_cnpj, '.-/ ', ''), 'CPF', ''), 'cpf', '') AS cpf_cnpj_cliente,
  trim(translate(CASE WHEN l.cobranca
                      THEN coalesce(l.fone_cobranca, l.fone) ELSE l.fone END, '-)(', '')) AS fone_cliente,
  coalesce(translate(l.observacao, E'\r\n', '  '), ' ') AS observacao,
  CASE WHEN l.banco_param IN (246, 104) THEN 1
       WHEN l.banco_param IN (422, 655, 453, 707, 749, 637, 643, 4, 623) THEN 0 ELSE 9 END AS moeda,
  to_char(l.linha + 1, 'FM000000') AS sequencial_linha,
  tot.total_linhas, tot.qtd_titulos, tot.valor_total_titulos,
  l.uso_banco_cobranca, l.cobrebemx AS utiliza_cobrebemx,
  l.codigo_agencia AS codigo_agencia_pbx, l.digito_agencia AS digito_agenciaa_pbx,
  trim(l.numero_conta) AS conta_correntea_pbx, l.digito_conta AS digito_conta_correntea_pbx,
  CASE WHEN l.cobrebemx = 1 THEN l.prefixo_boleto END AS prefixo_boleto,
  datas.data_remessa_cbx,
  to_char(l.data_emissao, 'DD/MM/YYYY') AS data_emissao_cbx,
  to_char(l.venc, 'DD/MM/YYYY') AS data_vencimento_cbx,
  datas.data_processamento,
  substr(l.banco_titulo::text || coalesce(l.bt_nome, ''), 1, 18) AS desc_banco,
  substr(coalesce(l.banco_correspondente::text, '') || coalesce(l.bc_nome, ''), 1, 18) AS desc_banco_correspondente,
  CAST(CASE WHEN l.outra_instrucao THEN 0 ELSE 1 END AS numeric) AS possue_apenas_inst_abatimento,
  lpad(l.sequencial_titulo_receber::text, 11, '0') AS chave,
  to_char(l.data_instrucao, 'YYYYMMDD') AS data_instrucao,
  l.cobranca_registrada,
  substr(lpad(coalesce(trunc(l.parcela), 1)::text, 3, '0'), 2, 2) AS parcela,
  l.tipo_cnpj_remessa,
  to_char(l.venc + interval '1 day', 'DDMMYY') AS data_multa,
  to_char(l.venc + interval '1 day', 'DDMMYYYY') AS data_multa_240,
  l.dias_devolucao,
  datas.data_hora_remessa_240,
  datas.data_remessa_240,
  to_char(l.venc, 'DDMMYYYY') AS data_vencimento_240,
  to_char(l.data_emissao, 'DDMMYYYY') AS data_emissao_240,
  coalesce(to_char(l.data_desconto, 'DDMMYYYY'), '00000000') AS data_desconto_240,
  tot.qtde_cobranca_simples,
  tot.qtde_cobranca_vinculada,
  tot.qtde_cobranca_caucionada,
  tot.qtde_cobranca_descontada,
  tot.valor_cobranca_simples,
  tot.valor_cobranca_vinculada,
  tot.valor_cobranca_caucionada,
  tot.valor_cobranca_descontada,
  CASE l.tipo_pessoa_avalista WHEN 'F' THEN '01' ELSE '02' END AS tipo_inscricao_sac_aval_240,
  l.chave_acesso_nfe,
  l.br_codigo AS codigo_banco_remessa, l.br_nome AS nome_banco_remessa, l.densidade_gravacao,
  l.versao_leiaute_arquivo, l.versao_leiaute_lote,
  l.nome_beneficiario,
  l.ns_numero AS nota_saida, l.ns_serie AS serie,
  l.valor_total_nota,
  to_char(round(coalesce(l.valor_total_nota, 0) * 100), 'FM0000000000000') AS valor_total_nota_formatado,
  to_char(l.ns_emissao, 'DDMMYYYY') AS data_emissao_nota, to_char(l.ns_emissao, 'DDMMYY') AS data_emissao_ns,
  l.layout_remessa, l.dias_receb_apos_vencimento, l.cc_seq AS sequencial_conta_corrente, l.numeracao_remessa_anual,
  l.impressao_vencimento_fat, l.calculo_mora, l.calculo_multa,
  coalesce(l.identificador_titulo_banco, '000000000') AS identificador_titulo_banco,
  CASE WHEN l.banco_titulo = 341 THEN tulva_fin_pkg_remessa.numero_titulo_itau(l.codigo_agencia, l.numero_conta,
       l.carteira_impressao, l.numero_titulo_banco, l.numero_titulo) END AS nosso_numero_credit_partners,
  coalesce(l.retorna_tit_carteira_cobranca, 0) AS retorna_tit_carteira_cobranca,
  l.tipo_cobranca1, l.tipo_cobranca2,
  l.tipo_cobranca AS tipo_cobranca_original
  FROM linhas l CROSS JOIN tot CROSS JOIN datas
 -- The order LINHA numbers (the key makes it total), so the rows come out of the numbering's
 -- sort with no second sort of the wide rows.
 ORDER BY l.numero_titulo, l.sequencial_instrucao_receber)");
    return sql;
}

namespace {

// The rows of the two bank-specific queries: the remittance's instructions with their title,
// payer, account, agency and the title company; the charge species is optional. Address
// columns come from the billing address when its street and number are given.
const char* const kBaseBanco = R"(
WITH p AS (SELECT CAST(:SEQUENCIAL_REMESSA AS numeric) AS remessa),
cfg AS (SELECT max(s.calculo_mora) AS calculo_mora, max(s.calculo_multa) AS calculo_multa FROM tulva.config_tulva s),%INSTRUCOES%
base AS (
  SELECT i.sequencial_instrucao_receber, i.codigo_instrucao_cobranca AS codigo_instrucao, i.complemento,
         i.situacao_aprovacao AS aprovacao_instrucao, i.sequencial_remessa,
         t.sequencial_titulo_receber, t.numero_titulo, t.numero_titulo_banco, t.data_emissao, t.valor, t.mora_diaria,
         t.multa, t.desconto, t.data_desconto,
         CASE WHEN ec.impressao_vencimento_fat = 'O' THEN t.data_vencimento_original ELSE t.data_vencimento END AS venc,
         c.codigo_cliente AS cli_codigo, c.razao_social AS cli_razao, c.tipo_pessoa AS cli_tipo, c.cpf_cnpj AS cli_cpf_cnpj,
         trim(coalesce(c.endereco_cobranca, '') || coalesce(c.numero_cobranca, '')) <> '' AS cobranca,
         c.endereco, c.numero AS cli_numero, c.bairro, c.cidade AS cli_cidade, c.uf, c.cep AS cli_cep,
         c.endereco_cobranca, c.numero_cobranca AS cli_numero_cobranca, c.bairro_cobranca, c.cidade_cobranca, c.uf_cobranca, c.cep_cobranca,
         r.data AS data_remessa, r.numero_remessa,
         cc.sequencial_conta_corrente AS cc_seq, cc.numero_conta, cc.digito_conta, coalesce(cc.utiliza_cobrebemx, 0) AS cobrebemx,
         cc.prefixo_boleto, cc.imprime_sacador_avalista, cc.sacador_avalista,
         ag.codigo_agencia, ag.digito_agencia, ec.codigo_carteira,
         emp.razao_social AS emp_razao, emp.cgc AS emp_cgc,
         CASE WHEN cfg.calculo_mora = 'METODO_C' THEN t.mora_diaria ELSE t.mora_diaria / nullif(t.valor, 0) * 100 END AS p_mora,
         round(t.valor * t.mora_diaria / 100, 2) AS v_mora,
         %MULTA%
         CASE WHEN i.situacao_aprovacao = 'A' THEN coalesce(i.abatimento, 0) ELSE 0 END AS v_abatimento
    FROM p CROSS JOIN cfg
    JOIN inst i ON true
    JOIN tulva_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
    JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = i.sequencial_titulo_receber
    JOIN tulva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
    JOIN tulva_fin.remessa r ON r.sequencial_remessa = i.sequencial_remessa
    JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = r.sequencial_conta_corrente
    JOIN tulva_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
    JOIN tulva_fis.empresa emp ON emp.codigo_empresa = t.codigo_empresa
    %ESPECIE% JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca
   WHERE %CONDICAO%
),
linhas AS (SELECT b.*, row_number() OVER (ORDER BY b.numero_titulo, b.sequencial_instrucao_receber) AS linha,
                  count(*) OVER () AS total, sum(b.valor) OVER () AS soma FROM base b)
)";

// Columns both bank queries share with qryRemessaCNAB400.
const char* const kColunasComuns = R"(
  CASE l.cli_tipo WHEN 'F' THEN '01' WHEN 'J' THEN '02' ELSE '03' END AS tipo_inscricao_cliente,
  replace(replace(translate(l.cli_cpf_cnpj, '.-/ ', ''), 'CPF', ''), 'cpf', '') AS cpf_cnpj_cliente,
  l.cli_razao AS razao_social_cliente,
  CASE WHEN l.cobranca THEN trim(coalesce(l.endereco_cobranca, '') || ' ' || coalesce(l.cli_numero_cobranca, ''))
       ELSE trim(coalesce(l.endereco, '') || ' ' || coalesce(l.cli_numero, '')) END AS endereco_cliente,
  CASE WHEN l.cobranca THEN l.bairro_cobranca ELSE l.bairro END AS bairro_cliente,
  CASE WHEN l.cobranca THEN coalesce(l.cidade_cobranca, ' ') ELSE l.cli_cidade END AS cidade_cliente,
  CASE WHEN l.cobranca THEN coalesce(l.uf_cobranca, ' ') ELSE coalesce(l.uf, ' ') END AS uf_cliente,
  replace(CASE WHEN l.cobranca THEN l.cep_cobranca ELSE l.cli_cep END, '-', '') AS cep_cliente,
  lpad(l.cc_seq::text, 10, '0') || lpad(l.sequencial_titulo_receber::text, 15, '0') AS seu_numero,
  l.desconto AS porcentagem_desconto, l.imprime_sacador_avalista, l.sacador_avalista,
  CASE WHEN l.cobrebemx = 1 THEN l.prefixo_boleto END AS prefixo_boleto, l.cobrebemx AS utiliza_cobrebemx,
  l.codigo_agencia AS codigo_agencia_pbx, l.digito_agencia AS digito_agenciaa_pbx,
  trim(l.numero_conta) AS conta_correntea_pbx, l.digito_conta AS digito_conta_correntea_pbx,
  to_char(l.data_remessa, 'DD/MM/YYYY') AS data_remessa_cbx, to_char(l.data_emissao, 'DD/MM/YYYY') AS data_emissao_cbx,
  to_char(l.venc, 'DD/MM/YYYY') AS data_vencimento_cbx,
  NULL::text AS especie_boleto, 0 AS imprime_boleto, 0 AS dias_protesto,)";

QString baseBanco(bool especieOpcional, const char* condicao)
{
    QString sql = QString::fromUtf8(kBaseBanco);
    sql.replace(QStringLiteral("%ESPECIE%"), especieOpcional ? QStringLiteral("LEFT") : QString());
    sql.replace(QStringLiteral("%CONDICAO%"), QString::fromUtf8(condicao));
    sql.replace(QStringLiteral("%INSTRUCOES%"), QString::fromUtf8(kInstrucoes));
    sql.replace(QStringLiteral("%MULTA%"), QString::fromUtf8(kMulta));
    return sql;
}

} // namespace

QString SqlArquivoReal()
{
    return baseBanco(true, "NOT (i.e_abatimento AND i.outra_instrucao)")
           + QString::fromUtf8(R"(
SELECT /*PRG# 7572*/)") + QString::fromUtf8(kColunasComuns) + QStringLiteral(R"(
  'S' || l.sequencial_titulo_receber AS sequencial_titulo_receber,
  lpad(l.codigo_instrucao::text, 2, '0') AS codigo_instrucao_cobranca,
  to_char(l.data_remessa, 'DDMMYY') AS data_remessa, l.numero_remessa, l.complemento,
  substr(l.numero_titulo, 1, 10) AS numero_titulo,
  to_char(l.data_emissao, 'DDMMYY') AS data_emissao, to_char(l.venc, 'DDMMYY') AS data_vencimento,
  CASE WHEN l.cobrebemx = 0 THEN to_char(round(coalesce(l.valor, 0) * 100), 'FM0000000000000') ELSE l.valor::text END AS valor,
  to_char(round(coalesce(l.v_mora, 0) * 100), 'FM000000000000') AS mora_diaria,
  to_char(round(coalesce(l.desconto, 0) * 100), 'FM0000000000000') AS desconto,
  to_char(round(l.v_abatimento * 100), 'FM0000000000000') AS abatimento,
  CASE WHEN l.cobrebemx = 0 THEN to_char(round(l.v_abatimento * 100), 'FM0000000000000') ELSE trim(l.v_abatimento::text) END AS valor_abatimento,
  coalesce(to_char(l.data_desconto, 'DDMMYY'), '000000') AS data_desconto,
  lpad(substr(coalesce(l.numero_titulo_banco, ' '), 1, 7), 7) AS numero_titulo_banco,
  lpad(substr(coalesce(l.numero_titulo_banco, ' '), 1, 7), 7) AS nosso_numero,
  l.cli_codigo AS codigo_cliente, l.cli_razao AS razao_social,
  CASE WHEN l.cobranca THEN trim(coalesce(l.endereco_cobranca, '') || ' ' || coalesce(l.cli_numero_cobranca, ''))
       ELSE trim(coalesce(l.endereco, '') || ' ' || coalesce(l.cli_numero, '')) END AS endereco,
  lpad(l.codigo_agencia, 4, '0') AS agencia, trim(l.numero_conta) AS conta,
  CASE WHEN l.cli_tipo = 'J' THEN '02' ELSE '01' END AS tipo_inscricao,
  CASE WHEN l.cobranca THEN coalesce(l.bairro_cobranca, ' ') ELSE coalesce(l.bairro, ' ') END AS bairro,
  CASE WHEN l.cobranca THEN coalesce(l.cidade_cobranca, ' ') ELSE coalesce(l.cli_cidade, ' ') END AS cidade,
  CASE WHEN l.cobranca THEN coalesce(l.uf_cobranca, ' ') ELSE coalesce(l.uf, ' ') END AS uf,
  replace(CASE WHEN l.cobranca THEN l.cep_cobranca ELSE l.cli_cep END, '-', '') AS cep,
  replace(replace(translate(l.cli_cpf_cnpj || CASE WHEN l.cli_tipo = 'F' THEN '000' ELSE '' END, '.-/ ', ''), 'CPF', ''), 'cpf', '') AS cnpj,
  to_char(l.total, 'FM000000') AS quantidade_titulos,
  to_char(round(coalesce(l.soma, 0) * 100), 'FM0000000000000') AS valor_total,
  E'\r\n8' AS quebra,
  CASE WHEN coalesce(l.v_mora, 0) = 0 THEN ' '
       ELSE 'JUROS POR UM DIA: *  R$ ' || to_char(l.v_mora, 'FM999999990D00') END AS mensagem1,
  'PROTESTO NO 03. DIA APOS VENCIMENTO' AS mensagem2,
  to_char(2 * (l.linha + 1) - 2, 'FM000000') AS sequencial_linha,
  to_char(2 * (l.linha + 1) - 1, 'FM000000') AS sequencial_linha2,
  to_char(2 * (l.total + 2) - 2, 'FM000000') AS total_linhas,
  substr(l.emp_razao, 1, 30) AS nome_empresa,
  replace(replace(translate(l.emp_cgc, '.-/ ', ''), 'CPF', ''), 'cpf', '') AS cnpj_empresa,
  coalesce(l.codigo_carteira, 0) AS carteira,
  CASE WHEN l.cobrebemx = 0 THEN to_char(round(coalesce(l.desconto * l.valor / 100, 0) * 100), 'FM0000000000000')
       ELSE (l.valor * l.desconto / 100)::text END AS valor_desconto,
  CASE WHEN l.cobrebemx = 0 THEN to_char(coalesce(l.v_mora, 0) * 100, 'FM000000000000') ELSE l.v_mora::text END AS valor_mora_diaria,
  CASE WHEN l.cobrebemx = 0 THEN to_char(round(coalesce(l.p_mora, 0) * 100), 'FM0000000000000') ELSE l.p_mora::text END AS porcentagem_mora_diaria,
  l.v_multa AS valor_multa, round(l.p_multa, 2) AS porcentagem_multa
  FROM linhas l
 ORDER BY l.linha)");
}

QString SqlArquivoItau()
{
    return baseBanco(false, "true") + QString::fromUtf8(R"(
SELECT /*PRG# 7572*/)") + QString::fromUtf8(kColunasComuns) + QStringLiteral(R"(
  substr(l.emp_razao, 1, 30) AS nome_empresa,
  to_char(l.data_remessa, 'DDMMYY') AS data_remessa,
  substr(tulva.so_numero(l.emp_cgc), 1, 14) AS numero_inscricao,
  'S' || l.sequencial_titulo_receber AS sequencial_titulo_receber,
  l.numero_titulo_banco,
  to_char(coalesce(l.codigo_carteira, 0), 'FM000') AS carteira,
  CASE WHEN l.codigo_carteira = 358 THEN 'D' ELSE 'I' END AS tipo_carteira,
  to_char(l.codigo_instrucao, 'FM00') AS codigo_instrucao_cobranca,
  substr(l.numero_titulo, 1, 10) AS numero_titulo,
  to_char(l.venc, 'DDMMYY') AS data_vencimento,
  to_char(round((coalesce(l.valor, 0) - tulva_fin_pkg_remessa.valor_estorno_parcial(l.sequencial_titulo_receber)) * 100),
          'FM0000000000000') AS valor,
  to_char(l.data_emissao, 'DDMMYY') AS data_emissao,
  round(l.mora_diaria, 2) AS mora_diaria,
  coalesce(to_char(l.data_desconto, 'DDMMYY'), '000000') AS data_desconto,
  to_char(round(coalesce(l.desconto, 0) * 100), 'FM0000000000000') AS desconto,
  CASE WHEN l.cli_tipo = 'J' THEN '02' ELSE '01' END AS tipo_inscricao,
  replace(replace(translate(CASE WHEN l.cli_tipo = 'F' THEN '000' ELSE '' END || l.cli_cpf_cnpj, '.-/ ', ''), 'CPF', ''), 'cpf', '') AS cnpj,
  substr(l.cli_razao, 1, 40) AS razao_social,
  substr(CASE WHEN l.cobranca THEN trim(coalesce(l.endereco_cobranca, '') || ' ' || coalesce(l.cli_numero_cobranca, ''))
              ELSE trim(coalesce(l.endereco, '') || ' ' || coalesce(l.cli_numero, '')) END, 1, 40) AS endereco,
  substr(CASE WHEN l.cobranca THEN coalesce(l.bairro_cobranca, ' ') ELSE coalesce(l.bairro, ' ') END, 1, 12) AS bairro,
  substr(CASE WHEN l.cobranca THEN l.cidade_cobranca ELSE l.cli_cidade END, 1, 15) AS cidade,
  CASE WHEN l.cobranca THEN l.uf_cobranca ELSE l.uf END AS uf,
  replace(CASE WHEN l.cobranca THEN l.cep_cobranca ELSE l.cli_cep END, '-', '') AS cep,
  to_char(l.linha + 1, 'FM000000') AS sequencial_linha,
  to_char(l.total + 2, 'FM000000') AS total_linhas,
  l.numero_conta, l.codigo_agencia, l.digito_agencia,
  lpad(l.codigo_agencia, 4, '0') AS prefixo_agencia,
  substr(l.digito_conta, 1, 1) AS digito_conta_corrente,
  lpad(substr(coalesce(l.numero_titulo_banco, ' '), 1, 7), 7) AS nosso_numero,
  to_char(coalesce(l.v_mora, 0) * 100, 'FM000000000000') AS valor_mora_diaria,
  to_char(round(coalesce(l.p_mora, 0) * 100), 'FM0000000000000') AS porcentagem_mora_diaria,
  l.v_multa AS valor_multa, round(l.p_multa, 2) AS porcentagem_multa,
  to_char(round(coalesce(l.valor * l.desconto / 100, 0) * 100), 'FM0000000000000') AS valor_desconto,
  to_char(round(l.v_abatimento * 100), 'FM0000000000000') AS valor_abatimento
  FROM linhas l
 ORDER BY l.linha)");
}

QString SqlBradescoRegistro7()
{
    return QStringLiteral(R"(
SELECT /*PRG# 7572*/
       rpad(substr(coalesce(c.endereco, '') || ', ' || coalesce(c.numero, '') || ', ' || coalesce(c.bairro, ''), 1, 45), 45) AS endereco,
       tulva.so_numero(c.cep) AS cep,
       rpad(substr(ci.descricao, 1, 20), 20) AS cidade,
       ci.uf
  FROM tulva_fin.cliente c
  JOIN tulva_fin.cep cp ON cp.cep = c.cep
  JOIN tulva_fin.cidade ci ON ci.codigo_cidade = cp.codigo_cidade
 WHERE tulva.so_numero(c.cpf_cnpj) = :CNPJ)");
}

QString SqlBanco()
{
    return QStringLiteral(R"(
SELECT /*PRG# 7572*/
       b.codigo_banco, b.nome,
       upper(coalesce(b.layout_arquivo_remessa, 'CNAB400')) AS layout_arquivo_remessa,
       coalesce(nullif(trim(c.remessa_cobranca_eletronica), ''), b.remessa_cobranca_eletronica) AS remessa_cobranca_eletronica,
       coalesce(nullif(trim(c.prefixo_remessa), ''), b.prefixo_remessa) AS prefixo_remessa,
       coalesce(nullif(trim(c.extensao_remessa), ''), b.extensao_remessa) AS extensao_remessa,
       coalesce(nullif(trim(replace(c.prefixo_remessa, '.', '')), ''), trim(replace(b.prefixo_remessa, '.', ''))) AS prefixo_remessa_sem_ponto,
       coalesce(c.ignorar_prefixo_remessa, 0) AS ignorar_prefixo_remessa,
       coalesce(c.ignorar_extensao_remessa, 0) AS ignorar_extensao_remessa,
       c.seq_conta_credito, c.cobranca_caucionada, c.retorno_data_baixa_titulo, c.dias_credito_caucionada,
       c.valida_prefixo_ext_retorno,
       coalesce(nullif(trim(c.retorno_cobranca_eletronica), ''), b.retorno_cobranca_eletronica) AS retorno_cobranca_eletronica,
       coalesce(nullif(trim(c.prefixo_retorno), ''), b.prefixo_retorno) AS prefixo_retorno,
       coalesce(nullif(trim(c.extensao_retorno), ''), b.extensao_retorno) AS extensao_retorno
  FROM tulva_fin.banco b
  JOIN tulva_fin.agencia a ON a.codigo_banco = b.codigo_banco
  JOIN tulva_fin.conta_corrente c ON c.sequencial_agencia = a.sequencial_agencia
 WHERE b.codigo_banco = :CODIGO_BANCO
   AND (coalesce(CAST(:SEQUENCIAL_CONTA AS numeric), 0) = 0 OR c.sequencial_conta_corrente = :SEQUENCIAL_CONTA))");
}

QString SqlParametrosRemessa()
{
    return QStringLiteral(R"(
SELECT /*PRG# 7572*/ p.diretorio_remessa, e.razao_social,
       replace(replace(translate(e.cgc, '.-/ ', ''), 'CPF', ''), 'cpf', '') AS cnpj_cedente
  FROM tulva_fin.parametros p
  JOIN tulva_fis.empresa e ON e.codigo_empresa = p.codigo_empresa
 WHERE p.codigo_empresa = :EMPRESA)");
}

ConsultaRemessa ConsultaDoBanco(int codigoBanco, int indiceLayout)
{
    if (codigoBanco == 341 && indiceLayout == 0) return ConsultaRemessa::ArquivoItau;
    if (codigoBanco == 356) return ConsultaRemessa::ArquivoReal;
    return ConsultaRemessa::CNAB400;
}

void AbreConsultaRemessa(platform::Query& consulta)
{
    const platform::JitOff semJit(consulta.database()->connection());
    consulta.setWindow(kLinhasPorJanela);
    try {
        consulta.open();
    } catch (const platform::DatabaseError& erro) {
        // A title's number the bank's function refuses: the message names the title.
        if (erro.sqlState() == QLatin1String(kRecusaNossoNumero)) throw RemessaRecusada(erro.message());
        throw;
    }
}

} // namespace tulva::cob::remessa
