#include "payables/detail/ModalidadesTituloPagar.h"

#include "frame/TrechoSQL.h"
#include "platform/Query.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tulva::payables::detail {

namespace {

const char* const kSqlTituloModalidade = R"(
SELECT /*PRG# 4044*/ m.id_titulo_pagar_modalidade,
       m.sequencial_titulo_pagar,
       m.valor,
       m.codigo_banco_modalidade,
       m.modalidade_pagamento,
       m.descricao_modalidade,
       m.codigo_indice,
       m.codigo_empresa_local,
       m.razao_social_favorecido,
       COALESCE(NULLIF(m.tipo_pessoa_favorecido, ''), NULLIF(f.tipo_pessoa, ''), cc.tipo_pessoa) AS tipo_pessoa_favorecido,
       m.cnpj_cpf_favorecido,
       COALESCE(m.codigo_banco_fornecedor, f.codigo_banco, cc.codigo_banco) AS codigo_banco_fornecedor,
       COALESCE(NULLIF(m.codigo_agencia_fornecedor, ''), NULLIF(f.codigo_agencia, ''), cc.agencia) AS codigo_agencia_fornecedor,
       COALESCE(NULLIF(m.digito_agencia_fornecedor, ''), NULLIF(f.digito_agencia, ''), cc.digito_agencia) AS digito_agencia_fornecedor,
       COALESCE(NULLIF(m.conta_corrente_fornecedor, ''), NULLIF(f.conta_corrente, ''), cc.conta) AS conta_corrente_fornecedor,
       COALESCE(NULLIF(m.digito_conta_fornecedor, ''), NULLIF(f.digito_conta_corrente, ''), cc.digito_conta) AS digito_conta_fornecedor,
       m.tipo_conta,
       m.codigo_compensacao,
       m.finalidade_doc,
       m.comp_tipo_servico,
       m.finalidade_ted,
       m.indicativo_forma_pagamento,
       m.tipo_documento,
       m.campo_livre,
       m.hora_consulta_saldo,
       m.instrucao,
       m.codigo_filial,
       m.id_tipo_codbar,
       m.codigo_banco,
       m.moeda,
       m.digito_codigo_barra,
       m.fator_vencimento,
       m.valor_documento,
       m.carteira,
       m.nosso_numero,
       m.codigo_barra_boleto,
       m.linha_digitavel_boleto,
       m.data_vencimento_boleto,
       m.data_pagamento_boleto,
       m.tipo_contribuinte,
       m.id_contribuinte,
       m.nome_contribuinte,
       m.codigo_receita_tributo,
       m.numero_referencia_tributo,
       m.exercicio,
       m.numero_parcela_notificacao,
       m.valor_receita_bruta_acumulada,
       m.valor_outras_entidades,
       m.valor_honorario,
       m.inscricao_estadual,
       m.codigo_divida_ativa,
       m.id_parametro_pagamento_inss,
       m.renavam,
       m.novo_renavam,
       m.unidade_federativa,
       m.codigo_municipio,
       m.placa,
       m.pagamento_fgts,
       m.id_fgts,
       m.numero_lacre_conect_social,
       m.digito_lacre_conect_social,
       COALESCE(NULLIF(m.tipo_chave, ''), f.tipo_chave) AS tipo_chave,
       COALESCE(NULLIF(m.chave_pix, ''), f.chave_pix) AS chave_pix,
       m.pix_qrcode,
       m.razao_social_pagador,
       m.tipo_pessoa_pagador,
       m.cnpj_cpf_pagador,
       m.razao_social_sacador,
       m.tipo_pessoa_sacador,
       m.cnpj_cpf_sacador,
       m.codigo_rastreamento,
       m.reconhecimento_divida,
       m.codigo_motivo_alegacao,
       bf.nome AS banco_credito,
       bm.nome AS banco_modalidade,
       bm.leiaute_pagfor,
       pi.codigo AS codigo_parametro_pag_inss,
       substr(pi.descricao, 1, 250) AS descricao_parametro_pag_inss,
       SUM(m.valor) FILTER (WHERE EXISTS (SELECT 1 FROM tulva_fin.pagamento_titulo p WHERE p.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade)) OVER () AS valor_total_liquidado,
       SUM(m.valor) FILTER (WHERE EXISTS (SELECT 1 FROM tulva_fin.item_pagamento_eletronico i WHERE i.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade AND i.retorno = 'R')) OVER () AS valor_total_rejeitado,
       SUM(m.valor) OVER () AS valor_total_lancado,
       substr(m.linha_digitavel_boleto, 1, 12) AS linha_digitavel_bloco1,
       substr(m.linha_digitavel_boleto, 13, 12) AS linha_digitavel_bloco2,
       substr(m.linha_digitavel_boleto, 25, 12) AS linha_digitavel_bloco3,
       substr(m.linha_digitavel_boleto, 37, 12) AS linha_digitavel_bloco4
  FROM tulva_fin.titulo_pagar_modalidade m
  JOIN tulva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = m.sequencial_titulo_pagar
  LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
  LEFT JOIN LATERAL (SELECT c.codigo_banco, c.agencia, c.digito_agencia, c.conta, c.digito_conta, c.tipo_pessoa
                       FROM tulva_fin.conta_corrente_entidade c
                      WHERE c.id_entidade = f.id_entidade AND c.ativa = 1
                      ORDER BY c.id_conta_corrente_entidade LIMIT 1) cc ON true
  LEFT JOIN tulva_fin.banco bf ON bf.codigo_banco = COALESCE(m.codigo_banco_fornecedor, f.codigo_banco, cc.codigo_banco)
  LEFT JOIN tulva_fin.banco bm ON bm.codigo_banco = m.codigo_banco_modalidade
  LEFT JOIN tulva_rh.parametro_pagamento_inss pi ON pi.id_parametro_pagamento_inss = m.id_parametro_pagamento_inss
 WHERE m.sequencial_titulo_pagar = :titulo
 ORDER BY m.id_titulo_pagar_modalidade)";

const char* const kInsert = R"(
INSERT INTO tulva_fin.titulo_pagar_modalidade /*PRG# 4044*/
       (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade,
        codigo_indice, codigo_empresa_local, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_banco_fornecedor,
        codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, tipo_conta, codigo_compensacao,
        finalidade_doc, comp_tipo_servico, finalidade_ted, indicativo_forma_pagamento, tipo_documento, campo_livre,
        hora_consulta_saldo, instrucao, codigo_filial, id_tipo_codbar, codigo_banco, moeda,
        digito_codigo_barra, fator_vencimento, valor_documento, carteira, nosso_numero, codigo_barra_boleto,
        linha_digitavel_boleto, data_vencimento_boleto, data_pagamento_boleto, tipo_contribuinte, id_contribuinte, nome_contribuinte,
        codigo_receita_tributo, numero_referencia_tributo, exercicio, numero_parcela_notificacao, valor_receita_bruta_acumulada, valor_outras_entidades,
        valor_honorario, inscricao_estadual, codigo_divida_ativa, id_parametro_pagamento_inss, renavam, novo_renavam,
        unidade_federativa, codigo_municipio, placa, pagamento_fgts, id_fgts, numero_lacre_conect_social,
        digito_lacre_conect_social, tipo_chave, chave_pix, pix_qrcode, razao_social_pagador, tipo_pessoa_pagador,
        cnpj_cpf_pagador, razao_social_sacador, tipo_pessoa_sacador, cnpj_cpf_sacador, codigo_rastreamento, reconhecimento_divida,
        codigo_motivo_alegacao)
VALUES (:ID_TITULO_PAGAR_MODALIDADE, :SEQUENCIAL_TITULO_PAGAR, :VALOR, :CODIGO_BANCO_MODALIDADE, :MODALIDADE_PAGAMENTO, :DESCRICAO_MODALIDADE,
        :CODIGO_INDICE, :CODIGO_EMPRESA_LOCAL, :RAZAO_SOCIAL_FAVORECIDO, :TIPO_PESSOA_FAVORECIDO, :CNPJ_CPF_FAVORECIDO, :CODIGO_BANCO_FORNECEDOR,
        :CODIGO_AGENCIA_FORNECEDOR, :DIGITO_AGENCIA_FORNECEDOR, :CONTA_CORRENTE_FORNECEDOR, :DIGITO_CONTA_FORNECEDOR, :TIPO_CONTA, :CODIGO_COMPENSACAO,
        :FINALIDADE_DOC, :COMP_TIPO_SERVICO, :FINALIDADE_TED, :INDICATIVO_FORMA_PAGAMENTO, :TIPO_DOCUMENTO, :CAMPO_LIVRE,
        :HORA_CONSULTA_SALDO, :INSTRUCAO, :CODIGO_FILIAL, :ID_TIPO_CODBAR, :CODIGO_BANCO, :MOEDA,
        :DIGITO_CODIGO_BARRA, :FATOR_VENCIMENTO, :VALOR_DOCUMENTO, :CARTEIRA, :NOSSO_NUMERO, :CODIGO_BARRA_BOLETO,
        :LINHA_DIGITAVEL_BOLETO, :DATA_VENCIMENTO_BOLETO, :DATA_PAGAMENTO_BOLETO, :TIPO_CONTRIBUINTE, :ID_CONTRIBUINTE, :NOME_CONTRIBUINTE,
        :CODIGO_RECEITA_TRIBUTO, :NUMERO_REFERENCIA_TRIBUTO, :EXERCICIO, :NUMERO_PARCELA_NOTIFICACAO, :VALOR_RECEITA_BRUTA_ACUMULADA, :VALOR_OUTRAS_ENTIDADES,
        :VALOR_HONORARIO, :INSCRICAO_ESTADUAL, :CODIGO_DIVIDA_ATIVA, :ID_PARAMETRO_PAGAMENTO_INSS, :RENAVAM, :NOVO_RENAVAM,
        :UNIDADE_FEDERATIVA, :CODIGO_MUNICIPIO, :PLACA, :PAGAMENTO_FGTS, :ID_FGTS, :NUMERO_LACRE_CONECT_SOCIAL,
        :DIGITO_LACRE_CONECT_SOCIAL, :TIPO_CHAVE, :CHAVE_PIX, :PIX_QRCODE, :RAZAO_SOCIAL_PAGADOR, :TIPO_PESSOA_PAGADOR,
        :CNPJ_CPF_PAGADOR, :RAZAO_SOCIAL_SACADOR, :TIPO_PESSOA_SACADOR, :CNPJ_CPF_SACADOR, :CODIGO_RASTREAMENTO, :RECONHECIMENTO_DIVIDA,
        :CODIGO_MOTIVO_ALEGACAO))";

const char* const kUpdate = R"(
UPDATE tulva_fin.titulo_pagar_modalidade /*PRG# 4044*/
   SET id_titulo_pagar_modalidade = :ID_TITULO_PAGAR_MODALIDADE, sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR, valor = :VALOR,
       codigo_banco_modalidade = :CODIGO_BANCO_MODALIDADE, modalidade_pagamento = :MODALIDADE_PAGAMENTO, descricao_modalidade = :DESCRICAO_MODALIDADE,
       codigo_indice = :CODIGO_INDICE, codigo_empresa_local = :CODIGO_EMPRESA_LOCAL, razao_social_favorecido = :RAZAO_SOCIAL_FAVORECIDO,
       tipo_pessoa_favorecido = :TIPO_PESSOA_FAVORECIDO, cnpj_cpf_favorecido = :CNPJ_CPF_FAVORECIDO, codigo_banco_fornecedor = :CODIGO_BANCO_FORNECEDOR,
       codigo_agencia_fornecedor = :CODIGO_AGENCIA_FORNECEDOR, digito_agencia_fornecedor = :DIGITO_AGENCIA_FORNECEDOR, conta_corrente_fornecedor = :CONTA_CORRENTE_FORNECEDOR,
       digito_conta_fornecedor = :DIGITO_CONTA_FORNECEDOR, tipo_conta = :TIPO_CONTA, codigo_compensacao = :CODIGO_COMPENSACAO,
       finalidade_doc = :FINALIDADE_DOC, comp_tipo_servico = :COMP_TIPO_SERVICO, finalidade_ted = :FINALIDADE_TED,
       indicativo_forma_pagamento = :INDICATIVO_FORMA_PAGAMENTO, tipo_documento = :TIPO_DOCUMENTO, campo_livre = :CAMPO_LIVRE,
       hora_consulta_saldo = :HORA_CONSULTA_SALDO, instrucao = :INSTRUCAO, codigo_filial = :CODIGO_FILIAL,
       id_tipo_codbar = :ID_TIPO_CODBAR, codigo_banco = :CODIGO_BANCO, moeda = :MOEDA,
       digito_codigo_barra = :DIGITO_CODIGO_BARRA, fator_vencimento = :FATOR_VENCIMENTO, valor_documento = :VALOR_DOCUMENTO,
       carteira = :CARTEIRA, nosso_numero = :NOSSO_NUMERO, codigo_barra_boleto = :CODIGO_BARRA_BOLETO,
       linha_digitavel_boleto = :LINHA_DIGITAVEL_BOLETO, data_vencimento_boleto = :DATA_VENCIMENTO_BOLETO, data_pagamento_boleto = :DATA_PAGAMENTO_BOLETO,
       tipo_contribuinte = :TIPO_CONTRIBUINTE, id_contribuinte = :ID_CONTRIBUINTE, nome_contribuinte = :NOME_CONTRIBUINTE,
       codigo_receita_tributo = :CODIGO_RECEITA_TRIBUTO, numero_referencia_tributo = :NUMERO_REFERENCIA_TRIBUTO, exercicio = :EXERCICIO,
       numero_parcela_notificacao = :NUMERO_PARCELA_NOTIFICACAO, valor_receita_bruta_acumulada = :VALOR_RECEITA_BRUTA_ACUMULADA, valor_outras_entidades = :VALOR_OUTRAS_ENTIDADES,
       valor_honorario = :VALOR_HONORARIO, inscricao_estadual = :INSCRICAO_ESTADUAL, codigo_divida_ativa = :CODIGO_DIVIDA_ATIVA,
       id_parametro_pagamento_inss = :ID_PARAMETRO_PAGAMENTO_INSS, renavam = :RENAVAM, novo_renavam = :NOVO_RENAVAM,
       unidade_federativa = :UNIDADE_FEDERATIVA, codigo_municipio = :CODIGO_MUNICIPIO, placa = :PLACA,
       pagamento_fgts = :PAGAMENTO_FGTS, id_fgts = :ID_FGTS, numero_lacre_conect_social = :NUMERO_LACRE_CONECT_SOCIAL,
       digito_lacre_conect_social = :DIGITO_LACRE_CONECT_SOCIAL, tipo_chave = :TIPO_CHAVE, chave_pix = :CHAVE_PIX,
       pix_qrcode = :PIX_QRCODE, razao_social_pagador = :RAZAO_SOCIAL_PAGADOR, tipo_pessoa_pagador = :TIPO_PESSOA_PAGADOR,
       cnpj_cpf_pagador = :CNPJ_CPF_PAGADOR, razao_social_sacador = :RAZAO_SOCIAL_SACADOR, tipo_pessoa_sacador = :TIPO_PESSOA_SACADOR,
       cnpj_cpf_sacador = :CNPJ_CPF_SACADOR, codigo_rastreamento = :CODIGO_RASTREAMENTO, reconhecimento_divida = :RECONHECIMENTO_DIVIDA,
       codigo_motivo_alegacao = :CODIGO_MOTIVO_ALEGACAO
 WHERE id_titulo_pagar_modalidade = :OLD_ID_TITULO_PAGAR_MODALIDADE)";

const char* const kSqlTotal = R"(
SELECT /*PRG# 4044*/
       COALESCE(SUM(m.valor), 0)
       - COALESCE(SUM(m.valor) FILTER (WHERE EXISTS (SELECT 1 FROM tulva_fin.item_pagamento_eletronico i
                                                      WHERE i.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade
                                                        AND i.retorno = 'R')), 0) AS valor_total,
       COALESCE(SUM(m.valor) FILTER (WHERE EXISTS (SELECT 1 FROM tulva_fin.pagamento_titulo p
                                                    WHERE p.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade)), 0)
           AS valor_modalidade_baixada
  FROM tulva_fin.titulo_pagar_modalidade m
 WHERE m.sequencial_titulo_pagar = :titulo)";

// Every part gives the same columns in the same order; VALOR_ABERTO and VALOR_LIQUIDADO are equal
// on every row (the title's open value today, the net sum of the approved rows).
const char* const kSqlHistorico = R"(
WITH cfg AS (SELECT c.moeda_nacional, c.moeda_estrangeira1 FROM tulva.config_tulva c LIMIT 1)
SELECT /*PRG# 4044*/ h.*,
       (SELECT CASE WHEN coalesce(t.codigo_indice, cfg.moeda_nacional) IS DISTINCT FROM cfg.moeda_nacional
                    THEN (t.valor - round(tulva_fin_pkg_titulo_pagar.valor_liquidado(t.sequencial_titulo_pagar,
                                                CAST(current_date AS timestamp), t.codigo_indice), 2))
                         * tulva_fin.valor_indice(t.codigo_indice, CAST(current_date AS timestamp))
                    ELSE tulva_fin_pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar) END
          FROM tulva_fin.titulo_pagar t LEFT JOIN cfg ON true
         WHERE t.sequencial_titulo_pagar = :titulo) AS valor_aberto,
       sum(CASE WHEN h.situacao = 'Aprovado' THEN h.valor_liquido ELSE 0 END) OVER () AS valor_liquidado
  FROM (
SELECT 0 AS estorno, CAST('Aprovado' AS varchar) AS situacao, pt.data, pt.codigo_tipo_baixa,
       CAST(pt.usuario AS varchar) AS usuario, pt.data_criacao,
       coalesce(ag.codigo_banco, 0) AS codigo_banco, CAST(coalesce(ag.codigo_agencia, '0') AS varchar) AS codigo_agencia,
       CAST(coalesce(cc.numero_conta, '0') AS varchar) AS numero_conta,
       CAST(concat('(', coalesce(mb.codigo_especie_movimento, '0'), ') ', coalesce(mb.documento, '0')) AS varchar) AS documento,
       coalesce(pt.acrescimo1, 0) + coalesce(pt.acrescimo2, 0) AS acrescimos,
       coalesce(pt.desconto1, 0) + coalesce(pt.desconto2, 0) AS descontos,
       coalesce(pt.valor_liquido, 0) AS valor_liquido, coalesce(pt.valor_bruto, 0) AS valor_bruto, t.desconto_diario,
       CAST(CASE WHEN mb.situacao = 'C' THEN '*' ELSE '' END AS varchar) AS conciliado,
       CAST(mp.cifra AS varchar) AS cifra, CAST(coalesce(pt.valor_cotacao, 0) AS numeric) AS valor_cotacao,
       CAST(pt.observacao AS varchar) AS observacao
  FROM tulva_fin.pagamento_titulo pt
  JOIN tulva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = pt.sequencial_titulo_pagar
  LEFT JOIN tulva_fin.movimento_bancario mb ON mb.sequencial_movimento_bancario = pt.sequencial_movimento_bancario
  LEFT JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = mb.sequencial_conta_corrente
  LEFT JOIN tulva_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
  LEFT JOIN tulva_fin.indice mp ON mp.codigo_indice = pt.moeda_pagamento
 WHERE pt.sequencial_titulo_pagar = :titulo
   /*FILTRO(R) AND pt.id_titulo_pagar_modalidade IS NULL FILTRO(R)*/
UNION ALL
SELECT 0, 'Aprovado', pf.data, pf.codigo_tipo_baixa, pf.usuario, pf.data_criacao, 0, '', '0',
       coalesce((SELECT concat('(DEV-NF: ', ns.nota_saida, ')')
                   FROM tulva_mat.nota_devolucao_abatimento a
                   JOIN tulva_mat.nota_devolucao d ON d.sequencial_nota_devolucao = a.sequencial_nota_devolucao
                   LEFT JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = d.sequencial_nota_saida
                  WHERE a.sequencial_pagamento_fatura = pf.sequencial_pagamento_fatura
                  ORDER BY a.sequencial_nota_devolucao LIMIT 1),
                concat('(', coalesce(et.codigo_especie, '0'), ') ', t.numero_titulo)),
       coalesce(pf.acrescimo1, 0) + coalesce(pf.acrescimo2, 0), coalesce(pf.desconto1, 0) + coalesce(pf.desconto2, 0),
       coalesce(pf.valor_liquido, 0), coalesce(pf.valor_bruto, 0), t.desconto_diario, '', mt.cifra, 0, pf.observacao
  FROM tulva_fin.pagamento_fatura pf
  JOIN tulva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = pf.sequencial_titulo_pagar
  LEFT JOIN cfg ON true
  LEFT JOIN tulva_fin.especie_titulo et ON et.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN tulva_fin.indice mt ON mt.codigo_indice = CASE WHEN t.codigo_indice = cfg.moeda_estrangeira1
                                                           THEN cfg.moeda_estrangeira1 ELSE cfg.moeda_nacional END
 WHERE pf.sequencial_titulo_pagar = :titulo
UNION ALL
SELECT 0, 'Aguardando Aprovação', wf.data, wf.codigo_tipo_baixa, wf.usuario, wf.data_criacao, 0, '', '0',
       concat('(', coalesce(et.codigo_especie, '0'), ') ', t.numero_titulo),
       coalesce(wf.acrescimo1, 0) + coalesce(wf.acrescimo2, 0), coalesce(wf.desconto1, 0) + coalesce(wf.desconto2, 0),
       coalesce(wf.valor_liquido, 0), coalesce(wf.valor_bruto, 0), t.desconto_diario, '', mt.cifra, 0, wf.observacao
  FROM tulva_ger.pagamento_fatura_wf wf
  JOIN tulva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = wf.sequencial_titulo_pagar
  LEFT JOIN cfg ON true
  LEFT JOIN tulva_fin.especie_titulo et ON et.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN tulva_fin.indice mt ON mt.codigo_indice = CASE WHEN t.codigo_indice = cfg.moeda_estrangeira1
                                                           THEN cfg.moeda_estrangeira1 ELSE cfg.moeda_nacional END
 WHERE wf.sequencial_titulo_pagar = :titulo AND wf.situacao = 'P'
UNION ALL
SELECT 0, 'Aprovado', coalesce(mb.data, e.data), et.codigo_tipo_baixa, e.usuario, e.data_criacao,
       coalesce(ag.codigo_banco, 0), coalesce(ag.codigo_agencia, '0'), coalesce(cc.numero_conta, '0'),
       concat('(', coalesce(mb.codigo_especie_movimento, '0'), ') ', coalesce(mb.documento, '0')),
       coalesce(et.acrescimo1, 0) + coalesce(et.acrescimo2, 0), coalesce(et.desconto1, 0) + coalesce(et.desconto2, 0),
       coalesce(et.valor_liquido, 0), coalesce(et.valor_bruto, 0), t.desconto_diario, '', mp.cifra,
       coalesce(et.valor_cotacao, 0), ''
  FROM tulva_fin.estorno_pagamento_titulo et
  JOIN tulva_fin.estorno_pagamento e ON e.id_estorno_pagamento = et.id_estorno_pagamento
  JOIN tulva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = et.sequencial_titulo_pagar
  LEFT JOIN tulva_fin.movimento_bancario mb ON mb.sequencial_movimento_bancario = e.id_movimento_estornado
  LEFT JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = mb.sequencial_conta_corrente
  LEFT JOIN tulva_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
  LEFT JOIN tulva_fin.indice mp ON mp.codigo_indice = et.moeda_pagamento
 WHERE et.sequencial_titulo_pagar = :titulo
UNION ALL
SELECT 1, 'Aprovado', e.data, et.codigo_tipo_baixa, e.usuario, e.data_criacao,
       coalesce(ag.codigo_banco, 0), coalesce(ag.codigo_agencia, '0'), coalesce(cc.numero_conta, '0'),
       concat('(', coalesce(mb.codigo_especie_movimento, '0'), ') ', coalesce(mb.documento, '0')),
       coalesce(et.acrescimo1, 0) + coalesce(et.acrescimo2, 0), coalesce(et.desconto1, 0) + coalesce(et.desconto2, 0),
       coalesce(et.valor_liquido, 0), coalesce(et.valor_bruto, 0), t.desconto_diario, '', mp.cifra,
       coalesce(et.valor_cotacao, 0), ''
  FROM tulva_fin.estorno_pagamento_titulo et
  JOIN tulva_fin.estorno_pagamento e ON e.id_estorno_pagamento = et.id_estorno_pagamento
  JOIN tulva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = et.sequencial_titulo_pagar
  LEFT JOIN tulva_fin.movimento_bancario mb ON mb.sequencial_movimento_bancario = e.id_movimento_gerado
  LEFT JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = mb.sequencial_conta_corrente
  LEFT JOIN tulva_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
  LEFT JOIN tulva_fin.indice mp ON mp.codigo_indice = et.moeda_pagamento
 WHERE et.sequencial_titulo_pagar = :titulo
  ) h
 ORDER BY h.data, h.data_criacao)";

} // namespace

QString SqlTituloModalidade() { return QString::fromUtf8(kSqlTituloModalidade); }

platform::UpdateSql* CriaUpdTituloModalidade(QObject* dono)
{
    auto* upd = new platform::UpdateSql(dono);
    upd->setObjectName(u"Upd_Titulo_Modalidade"_s);
    upd->insertSql = QString::fromUtf8(kInsert);
    upd->modifySql = QString::fromUtf8(kUpdate);
    upd->deleteSql = u"DELETE FROM tulva_fin.titulo_pagar_modalidade /*PRG# 4044*/ "
                     u"WHERE id_titulo_pagar_modalidade = :OLD_ID_TITULO_PAGAR_MODALIDADE"_s;
    return upd;
}

QString SqlTotalModalidade() { return QString::fromUtf8(kSqlTotal); }

TotaisModalidade LeTotaisModalidade(platform::Connection& banco, const QVariant& titulo)
{
    const platform::Result r = banco.exec(SqlTotalModalidade(), {{u"titulo"_s, titulo}});
    TotaisModalidade t;
    if (r.rowCount() > 0) {
        t.valorTotal = r.value(0, 0).toDouble();
        t.valorModalidadeBaixada = r.value(0, 1).toDouble();
    }
    return t;
}

QString SqlHistoricoBaixa() { return QString::fromUtf8(kSqlHistorico); }

double Total_Baixas_Sem_Modalidade(platform::Connection& banco, const QVariant& titulo)
{
    const QString historico = frame::AtivaTrechoSQL(SqlHistoricoBaixa(), {u"FILTRO"_s}, true);
    const platform::Result r = banco.exec(
        u"SELECT COALESCE(SUM(CASE WHEN h.estorno <> 0 THEN -h.valor_bruto ELSE h.valor_bruto END), 0) FROM ("_s
            + historico + u"\n) h"_s,
        {{u"titulo"_s, titulo}});
    return r.rowCount() > 0 ? r.value(0, 0).toDouble() : 0.0;
}

CarteiraModalidade CalculaCarteira(double valorLiquidoHoje, double totalBaixasSemModalidade, bool temLinhas,
                                   double valorTotalLancado, double valorTotalRejeitado)
{
    CarteiraModalidade c;
    c.carteira = valorLiquidoHoje - totalBaixasSemModalidade;
    c.restante = c.carteira - (temLinhas ? valorTotalLancado - valorTotalRejeitado : 0.0);
    if (!temLinhas) c.valorCarteira = std::max(c.carteira, 0.0);
    else if (c.carteira > 0) c.valorCarteira = std::max(c.restante, 0.0);
    return c;
}

} // namespace tulva::payables::detail
