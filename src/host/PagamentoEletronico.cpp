// The stand-in host's windows for sending supplier payments: the payment window, the password
// window, and their statements.
#include "host/PagamentoEletronico.h"

#include "platform/Currency.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <exception>

namespace tulva::host {

// B_EnviarClick sets this before the password window opens. Being a QPointer, it turns null by
// itself when the window is destroyed, so a reader has to test it first. With two such windows it
// names the one where Enviar was last clicked.
QPointer<TF_Enviar_Pagamento_Banco> F_Enviar_Pagamento_Banco;

// One row per item of the payment: par holds both parameters once, already cast, and itens joins
// the titles (tipo D) to the transfers between companies' accounts (tipo T). UNION ALL pairs
// columns by position and takes the names from the first half, so a column added to one half needs
// a partner at the same place in the other, a constant or NULL where a transfer has none. The
// outer SELECT adds the late fee and repeats the count and total of all items on each row. Titles
// sort before transfers.
QString SqlArquivoPagamento()
{
    // Late days are payment date minus original due date, less the weekend when payment falls on a
    // Monday: due the Saturday before gives 2 - 2 = 0, due the Friday before gives 3, and at 1.50
    // a day valor_mora is 4.50. A CPF is spread to 15 characters with its check digits last:
    // 12345678901 becomes 1234567890000 and 01. An account 12345 with digits 67 comes out split as
    // 123456 and 7, while conta_corrente stays 12345. The due date is written day first for
    // modality bank 399 and year first otherwise.
    return QStringLiteral(R"(
WITH par AS (SELECT CAST(:SEQUENCIAL_PAGAMENTO AS numeric) AS pagamento, CAST(:DATA_PAGAMENTO AS date) AS data),
     itens AS (
        SELECT 'D' AS tipo,
               t.codigo_empresa AS codigo_empresa,
               i.sequencial_item_pagamento AS sequencial_item_pagamento,
               t.sequencial_titulo_pagar AS sequencial_titulo_pagar,
               e.razao_social AS razao_social_empresa,
               e.cgc AS cgc_empresa,
               e.inscricao_estadual AS inscricao_empresa,
               t.numero_titulo AS numero_titulo,
               t.numero_titulo_banco AS numero_titulo_banco,
               t.data_emissao AS data_emissao_sem_formato,
               to_char(t.data_emissao, 'YYYYMMDD') AS data_emissao,
               t.data_vencimento AS data_vencimento_sem_formato,
               to_char(t.data_vencimento, CASE WHEN m.codigo_banco_modalidade = 399 THEN 'DDMMYYYY' ELSE 'YYYYMMDD' END) AS data_vencimento,
               to_char(t.data_desconto, 'YYYYMMDD') AS data_desconto,
               t.data_desconto AS data_desconto1,
               t.data_vencimento_original AS data_vencimento_original,
               t.tipo_desconto AS tipo_desconto,
               coalesce(t.desconto, 0) AS desconto,
               coalesce(t.desconto_diario, 0) AS desconto_diario,
               coalesce(t.despesas, 0) AS despesas,
               coalesce(t.abatimento, 0) AS abatimento,
               coalesce(t.multa, 0) AS multa,
               coalesce(t.mora_diaria, 0) AS mora_diaria,
               m.tipo_documento AS tipo_documento,
               m.digito_codigo_barra AS digito_codigo_barra,
               m.data_vencimento_boleto AS data_vencimento_boleto,
               m.data_pagamento_boleto AS data_pagamento_boleto,
               CASE WHEN m.codigo_indice = 1 THEN 9 ELSE m.codigo_indice END AS codigo_indice,
               m.codigo_indice AS codigo_moeda,
               coalesce(m.valor_documento, 0) AS valor_documento,
               coalesce(par.data - CAST(t.data_vencimento_original AS date) - CASE WHEN extract(isodow FROM par.data) = 1 THEN CASE extract(isodow FROM t.data_vencimento_original) WHEN 6 THEN 2 WHEN 7 THEN 1 ELSE 0 END ELSE 0 END, 0) AS dias_atraso,
               m.carteira AS carteira,
               m.nosso_numero AS nosso_numero,
               m.fator_vencimento AS fator_vencimento,
               m.modalidade_pagamento AS modalidade_pagamento,
               m.descricao_modalidade AS descricao_modalidade,
               m.campo_livre AS campo_livre,
               m.instrucao AS instrucao,
               m.finalidade_doc AS finalidade_doc,
               m.tipo_conta AS tipo_conta_titulo_pagar,
               f.tipo_pessoa AS tipo_pessoa,
               t.codigo_fornecedor AS codigo_fornecedor,
               f.razao_social AS razao_social_fornecedor,
               trim(f.endereco || ' ' || coalesce(f.numero, '')) AS endereco_fornecedor,
               f.bairro AS bairro_fornecedor,
               f.cidade AS cidade_fornecedor,
               f.cep AS cep_fornecedor,
               f.cgc AS cgc_fornecedor,
               f.uf AS uf_fornecedor,
               rpad(left(df.d, greatest(length(df.d) - 2, 0)), 13, '0') || right(df.d, least(length(df.d), 2)) AS cpf_fornecedor,
               CASE WHEN m.codigo_banco_modalidade = 33 THEN m.tipo_conta WHEN m.tipo_conta = 'CC' THEN '1' WHEN m.tipo_conta = 'PP' THEN '2' ELSE m.tipo_conta END AS tipo_conta,
               m.codigo_banco_fornecedor AS codigo_banco_fornecedor,
               m.codigo_agencia_fornecedor AS codigo_agencia_fornecedor,
               m.digito_agencia_fornecedor AS digito_agencia_fornecedor,
               m.conta_corrente_fornecedor AS conta_corrente,
               m.conta_corrente_fornecedor || CASE WHEN length(m.digito_conta_fornecedor) > 1 THEN left(m.digito_conta_fornecedor, length(m.digito_conta_fornecedor) - 1) ELSE '' END AS conta_corrente_hsbc,
               m.digito_conta_fornecedor AS digito_conta_corrente,
               right(m.digito_conta_fornecedor, 1) AS digito_conta_corrente_hsbc,
               fav.razao_social AS razao_social_favorecido,
               fav.tipo_pessoa AS tipo_pessoa_favorecido,
               fav.cnpj AS cnpj_favorecido,
               rpad(left(dv.d, greatest(length(dv.d) - 2, 0)), 13, '0') || right(dv.d, least(length(dv.d), 2)) AS cpf_favorecido,
               to_char(m.hora_consulta_saldo, 'HH24MI') AS hora_consulta_saldo,
               coalesce(m.valor, 0) AS valor_bruto,
               m.codigo_compensacao AS codigo_compensacao,
               inss.codigo AS codigo_parametro_pag_inss,
               m.tipo_contribuinte AS tipo_contribuinte,
               m.id_contribuinte AS id_contribuinte,
               m.nome_contribuinte AS nome_contribuinte,
               m.codigo_receita_tributo AS codigo_receita_tributo,
               m.numero_referencia_tributo AS numero_referencia_tributo,
               m.codigo_divida_ativa AS codigo_divida_ativa,
               m.inscricao_estadual AS inscricao_estadual_tributo,
               m.numero_parcela_notificacao AS numero_parcela_notificacao,
               m.exercicio AS exercicio,
               m.renavam AS renavam,
               m.novo_renavam AS novo_renavam,
               m.unidade_federativa AS unidade_federativa,
               m.codigo_municipio AS codigo_municipio,
               m.placa AS placa,
               coalesce(m.valor_receita_bruta_acumulada, 0) AS valor_receita_bruta_acumulada,
               coalesce(m.pagamento_fgts, 0) AS pagamento_fgts,
               m.id_fgts AS id_fgts,
               m.numero_lacre_conect_social AS numero_lacre_conect_social,
               m.digito_lacre_conect_social AS digito_lacre_conect_social,
               bf.nome AS nome_banco_fornecedor,
               m.codigo_filial AS codigo_filial,
               f.email AS email_fornecedor,
               f.fone AS fone_fornecedor,
               m.linha_digitavel_boleto AS linha_digitavel_boleto,
               m.codigo_barra_boleto AS codigo_barra_boleto,
               coalesce(m.valor_honorario, 0) AS valor_honorario,
               coalesce(t.taxa_boleto, 0) AS taxa_boleto,
               t.valor AS valor_nominal_titulo,
               coalesce(m.valor_outras_entidades, 0) AS valor_outras_entidades,
               t.origem AS origem,
               m.codigo_rastreamento AS codigo_rastreamento,
               m.codigo_motivo_alegacao AS codigo_motivo_alegacao,
               m.reconhecimento_divida AS reconhecimento_divida,
               m.moeda AS moeda,
               m.razao_social_pagador AS razao_social_pagador,
               m.tipo_pessoa_pagador AS tipo_pessoa_pagador,
               m.cnpj_cpf_pagador AS cnpj_cpf_pagador,
               m.razao_social_sacador AS razao_social_sacador,
               m.tipo_pessoa_sacador AS tipo_pessoa_sacador,
               m.cnpj_cpf_sacador AS cnpj_cpf_sacador,
               m.tipo_chave AS tipo_chave,
               m.chave_pix AS chave_pix,
               m.pix_qrcode AS pix_qrcode,
               bf.codigo_ispb AS codigo_ispb,
               CASE WHEN m.modalidade_pagamento IN ('45', '47') THEN 1 ELSE 0 END AS remessa_pix,
               lpad(dv.d, 14, '0') || coalesce(bf.codigo_ispb, '') || coalesce(m.tipo_conta, '') AS informacao_pix,
               m.comp_tipo_servico AS comp_tipo_servico,
               par.data AS data_pagamento_sem_formato,
               t.observacao_pagfor AS observacao_pagfor,
               m.indicativo_forma_pagamento AS indicativo_forma_pagamento
          FROM par
          JOIN tulva_fin.item_pagamento_eletronico i ON i.sequencial_pagamento = par.pagamento
          JOIN tulva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = i.sequencial_titulo_pagar
          JOIN tulva_fin.titulo_pagar_modalidade m ON m.id_titulo_pagar_modalidade = i.id_titulo_pagar_modalidade
          JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
          JOIN tulva_fis.empresa e ON e.codigo_empresa = t.codigo_empresa
          LEFT JOIN tulva_rh.parametro_pagamento_inss inss ON inss.id_parametro_pagamento_inss = m.id_parametro_pagamento_inss
          LEFT JOIN tulva_fin.banco bf ON bf.codigo_banco = m.codigo_banco_fornecedor
          -- The favoured party of the modality; for the modality banks 399, 341 and 1 the supplier when none is named.
          CROSS JOIN LATERAL (
            SELECT CASE WHEN nullif(trim(m.razao_social_favorecido), '') IS NULL AND m.codigo_banco_modalidade IN (399, 341, 1)
                        THEN f.razao_social ELSE m.razao_social_favorecido END AS razao_social,
                   CASE WHEN nullif(trim(m.tipo_pessoa_favorecido), '') IS NULL AND m.codigo_banco_modalidade IN (399, 341, 1)
                        THEN f.tipo_pessoa ELSE m.tipo_pessoa_favorecido END AS tipo_pessoa,
                   CASE WHEN nullif(trim(m.cnpj_cpf_favorecido), '') IS NULL AND m.codigo_banco_modalidade IN (399, 341, 1)
                        THEN f.cgc ELSE m.cnpj_cpf_favorecido END AS cnpj) fav
          CROSS JOIN LATERAL (SELECT translate(coalesce(f.cgc, ''), '-./', '') AS d) df
          CROSS JOIN LATERAL (SELECT translate(coalesce(fav.cnpj, ''), '-./', '') AS d) dv
        UNION ALL
        SELECT 'T' AS tipo,
               p.codigo_empresa AS codigo_empresa,
               x.id_item_pagamento_transf AS sequencial_item_pagamento,
               0 AS sequencial_titulo_pagar,
               eo.razao_social AS razao_social_empresa,
               eo.cgc AS cgc_empresa,
               eo.inscricao_estadual AS inscricao_empresa,
               CAST(x.id_item_pagamento_transf AS varchar) AS numero_titulo,
               '.' AS numero_titulo_banco,
               par.data AS data_emissao_sem_formato,
               '00000000' AS data_emissao,
               par.data AS data_vencimento_sem_formato,
               to_char(par.data, 'YYYYMMDD') AS data_vencimento,
               '00000000' AS data_desconto,
               NULL AS data_desconto1,
               par.data AS data_vencimento_original,
               'V' AS tipo_desconto,
               0 AS desconto,
               0 AS desconto_diario,
               0 AS despesas,
               0 AS abatimento,
               0 AS multa,
               0 AS mora_diaria,
               '01' AS tipo_documento,
               NULL AS digito_codigo_barra,
               NULL AS data_vencimento_boleto,
               NULL AS data_pagamento_boleto,
               9 AS codigo_indice,
               9 AS codigo_moeda,
               0 AS valor_documento,
               0 AS dias_atraso,
               NULL AS carteira,
               NULL AS nosso_numero,
               NULL AS fator_vencimento,
               x.modalidade_pagamento AS modalidade_pagamento,
               'TRANSFERENCIA' AS descricao_modalidade,
               NULL AS campo_livre,
               NULL AS instrucao,
               x.finalidade_doc AS finalidade_doc,
               '01' AS tipo_conta_titulo_pagar,
               ed.tipo_pessoa AS tipo_pessoa,
               cd.codigo_empresa AS codigo_fornecedor,
               ed.razao_social AS razao_social_fornecedor,
               trim(ed.endereco || ' ' || coalesce(ed.numero, '')) AS endereco_fornecedor,
               ed.bairro AS bairro_fornecedor,
               ed.cidade AS cidade_fornecedor,
               ed.cep AS cep_fornecedor,
               ed.cgc AS cgc_fornecedor,
               ed.uf AS uf_fornecedor,
               rpad(left(dd.d, greatest(length(dd.d) - 2, 0)), 13, '0') || right(dd.d, least(length(dd.d), 2)) AS cpf_fornecedor,
               '1' AS tipo_conta,
               ad.codigo_banco AS codigo_banco_fornecedor,
               ad.codigo_agencia AS codigo_agencia_fornecedor,
               ad.digito_agencia AS digito_agencia_fornecedor,
               cd.numero_conta AS conta_corrente,
               cd.numero_conta || CASE WHEN length(cd.digito_conta) > 1 THEN left(cd.digito_conta, length(cd.digito_conta) - 1) ELSE '' END AS conta_corrente_hsbc,
               cd.digito_conta AS digito_conta_corrente,
               right(cd.digito_conta, 1) AS digito_conta_corrente_hsbc,
               ed.razao_social AS razao_social_favorecido,
               ed.tipo_pessoa AS tipo_pessoa_favorecido,
               ed.cgc AS cnpj_favorecido,
               rpad(left(dd.d, greatest(length(dd.d) - 2, 0)), 13, '0') || right(dd.d, least(length(dd.d), 2)) AS cpf_favorecido,
               NULL AS hora_consulta_saldo,
               x.valor AS valor_bruto,
               NULL AS codigo_compensacao,
               NULL AS codigo_parametro_pag_inss,
               NULL AS tipo_contribuinte,
               NULL AS id_contribuinte,
               NULL AS nome_contribuinte,
               NULL AS codigo_receita_tributo,
               NULL AS numero_referencia_tributo,
               NULL AS codigo_divida_ativa,
               NULL AS inscricao_estadual_tributo,
               NULL AS numero_parcela_notificacao,
               NULL AS exercicio,
               NULL AS renavam,
               NULL AS novo_renavam,
               NULL AS unidade_federativa,
               NULL AS codigo_municipio,
               NULL AS placa,
               0 AS valor_receita_bruta_acumulada,
               0 AS pagamento_fgts,
               NULL AS id_fgts,
               NULL AS numero_lacre_conect_social,
               NULL AS digito_lacre_conect_social,
               bd.nome AS nome_banco_fornecedor,
               NULL AS codigo_filial,
               NULL AS email_fornecedor,
               ed.fone AS fone_fornecedor,
               NULL AS linha_digitavel_boleto,
               NULL AS codigo_barra_boleto,
               0 AS valor_honorario,
               0 AS taxa_boleto,
               x.valor AS valor_nominal_titulo,
               0 AS valor_outras_entidades,
               'X' AS origem,
               NULL AS codigo_rastreamento,
               NULL AS codigo_motivo_alegacao,
               NULL AS reconhecimento_divida,
               NULL AS moeda,
               NULL AS razao_social_pagador,
               NULL AS tipo_pessoa_pagador,
               NULL AS cnpj_cpf_pagador,
               NULL AS razao_social_sacador,
               NULL AS tipo_pessoa_sacador,
               NULL AS cnpj_cpf_sacador,
               NULL AS tipo_chave,
               NULL AS chave_pix,
               NULL AS pix_qrcode,
               bd.codigo_ispb AS codigo_ispb,
               0 AS remessa_pix,
               NULL AS informacao_pix,
               NULL AS comp_tipo_servico,
               par.data AS data_pagamento_sem_formato,
               NULL AS observacao_pagfor,
               '1' AS indicativo_forma_pagamento
          FROM par
          JOIN tulva_fin.item_pagamento_transferencia x ON x.sequencial_pagamento = par.pagamento
          JOIN tulva_fin.pagamento_eletronico p ON p.sequencial_pagamento = x.sequencial_pagamento
          JOIN tulva_fis.empresa eo ON eo.codigo_empresa = p.codigo_empresa
          JOIN tulva_fin.conta_corrente cd ON cd.sequencial_conta_corrente = x.sequencial_conta_corrente_destino
          JOIN tulva_fin.agencia ad ON ad.sequencial_agencia = cd.sequencial_agencia
          JOIN tulva_fis.empresa ed ON ed.codigo_empresa = cd.codigo_empresa
          LEFT JOIN tulva_fin.banco bd ON bd.codigo_banco = ad.codigo_banco
          CROSS JOIN LATERAL (SELECT translate(coalesce(ed.cgc, ''), '-./', '') AS d) dd)
SELECT v.*,
       CASE WHEN v.dias_atraso > 0 THEN v.dias_atraso * v.mora_diaria ELSE 0 END AS valor_mora,
       count(*) OVER () AS qtd_pagamentos,
       sum(v.valor_bruto) OVER () AS valor_total
  FROM itens v
 ORDER BY v.tipo, v.sequencial_item_pagamento
)");
}

// Feeds the grid and, through linhaPagamento, the writer. The company is not a parameter but comes
// from the database session, so the session must have its company set before the query opens; a
// null there would match no row. The added text column gives the payment date in file form, so 17
// December 2026 reads 20261217.
QString SqlPagamentos()
{
    return QStringLiteral(R"(
SELECT v.*, to_char(v.data_pagamento, 'YYYYMMDD') AS data_pagamento_arquivo
  FROM tulva_fin.v_pagamento_eletronico v
 WHERE v.tipo = 'E'
   AND v.situacao = :SITUACAO
   AND v.codigo_empresa = tulva_pkg_tulva.get_empresa()
 ORDER BY v.data_pagamento, v.sequencial_pagamento)");
}

// Settings of the account a payment leaves from, one row per parameter record. Account, agency,
// bank and company are inner joins, so a missing one yields no row at all; the bank history and
// the write-off type are optional and only leave their columns null. numero_pagamento is the last
// number plus one, 42 after 41 and 1 when none was stored. The statement only reads it: the number
// is not reserved, and two readings in a row give the same one.
QString SqlParametroPagamento()
{
    // The postal code is cut so that both spellings work: 80010-000 and 80010000 each give cep
    // 80010 and complemento_cep 000, because the hyphen is removed after the cut. The account
    // digits are split as in SqlArquivoPagamento, the extra digit joining the account number and
    // the last one standing alone.
    return QStringLiteral(R"(
SELECT p.quantidade_aprovacao, p.codigo_tipo_baixa, p.sequencial_conta_corrente, p.codigo_especie_movimento,
       p.codigo_historico_bancario, p.diretorio_arquivo_remessa, p.diretorio_arquivo_retorno,
       coalesce(p.sequencial_paga_eletronico, 0) + 1 AS numero_pagamento, p.sequencial_paga_eletronico,
       e.razao_social AS razao_social_empresa, b.codigo_banco, b.nome AS banco,
       a.codigo_agencia, a.digito_agencia, a.nome AS agencia, CAST(NULL AS varchar) AS endereco_agencia,
       c.numero_conta,
       c.numero_conta || CASE WHEN length(c.digito_conta) > 1 THEN left(c.digito_conta, length(c.digito_conta) - 1) ELSE '' END
         AS numero_conta_hsbc,
       c.numero_conta || CASE WHEN length(c.digito_conta) > 1 THEN left(c.digito_conta, length(c.digito_conta) - 1) ELSE '' END
         AS numero_conta_brasil,
       c.digito_conta, right(c.digito_conta, 1) AS digito_conta_hsbc, right(c.digito_conta, 1) AS digito_conta_brasil,
       c.nome AS nome_conta, c.identificacao_empresa, c.codigo_convenio_pagfor AS codigo_convenio_pagamento,
       c.conta_complementar,
       CASE WHEN e.tipo_pessoa = 'J' THEN '02' ELSE '01' END AS tipo_inscricao_empresa, e.cgc AS cnpj_empresa,
       h.descricao AS historico, h.codigo_especie_movimento AS tipo_especie, tb.descricao AS descricao_baixa,
       trim(coalesce(e.endereco, '') || ' ' || coalesce(e.numero, '')) AS endereco, e.cidade,
       replace(left(e.cep, 5), '-', '') AS cep, replace(substr(e.cep, 6, 4), '-', '') AS complemento_cep, e.uf,
       left(CAST(b.codigo_banco AS varchar), 3) || left(a.codigo_agencia, 5) || lpad(coalesce(c.identificacao_empresa, ''), 12, '0')
         AS codigo_convenio_santander,
       b.versao_leiaute_arquivo_pagfor, b.densidade_gravacao_pagfor
  FROM tulva_fin.parametro_pagamento_eletronico p
  JOIN tulva_fin.conta_corrente c ON c.sequencial_conta_corrente = p.sequencial_conta_corrente
  JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
  JOIN tulva_fin.banco b ON b.codigo_banco = a.codigo_banco
  JOIN tulva_fis.empresa e ON e.codigo_empresa = c.codigo_empresa
  LEFT JOIN tulva_fin.historico_bancario h ON h.codigo_historico = p.codigo_historico_bancario
  LEFT JOIN tulva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = p.codigo_tipo_baixa
 WHERE p.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE)");
}

// Finds the next two-digit ending for a remittance file of the given day. With names ending in 00
// and 01 it returns 2; with none that day max is null and coalesce gives 0. The result is a plain
// number, so the caller has to pad it to two digits, and after 99 it becomes 100.
QString SqlRemessaPagamento()
{
    // The pattern in the WHERE keeps names that do not end in two digits away from the cast, which
    // would otherwise fail on them. Such names, and payments without a file name, simply do not
    // count.
    return QStringLiteral(R"(
SELECT coalesce(max(CAST(right(nome_arquivo, 2) AS integer)) + 1, 0) AS remessa
  FROM tulva_fin.pagamento_eletronico
 WHERE CAST(data_pagamento AS date) = CAST(:data AS date)
   AND right(nome_arquivo, 2) ~ '^[0-9]{2}$')");
}

// One row per distinct pair of purpose and modality in the payment, numbered from 1. UNION without
// ALL removes repeats both within and between the two item tables: three titles with 01/41, one
// with 01/45 and a transfer with 01/41 make two lots, each carrying qtde_lotes 2. Items without a
// purpose belong to no lot, although SqlArquivoPagamento still returns them.
QString SqlLotePagamento()
{
    return QStringLiteral(R"(
SELECT row_number() OVER (ORDER BY l.finalidade_doc, l.modalidade_pagamento) AS numero_lote,
       count(*) OVER () AS qtde_lotes, l.finalidade_doc, l.modalidade_pagamento
  FROM (SELECT m.finalidade_doc, m.modalidade_pagamento
          FROM tulva_fin.item_pagamento_eletronico i
          JOIN tulva_fin.titulo_pagar_modalidade m ON m.id_titulo_pagar_modalidade = i.id_titulo_pagar_modalidade
         WHERE i.sequencial_pagamento = :SEQUENCIAL_PAGAMENTO AND m.finalidade_doc IS NOT NULL
        UNION
        SELECT x.finalidade_doc, x.modalidade_pagamento
          FROM tulva_fin.item_pagamento_transferencia x
         WHERE x.sequencial_pagamento = :SEQUENCIAL_PAGAMENTO AND x.finalidade_doc IS NOT NULL) l
 ORDER BY numero_lote)");
}

namespace {

// Copies the row the query stands on, so later moves of the cursor do not reach the map. A closed
// or empty query gives an empty map, which is how a caller tells that there is no row. Keys are in
// capitals whatever case the statement uses, and a QVariantMap distinguishes case, so look up
// NUMERO_PAGAMENTO and not numero_pagamento.
QVariantMap LinhaAtual(const platform::Query& q)
{
    QVariantMap linha;
    if (!q.active() || q.isEmpty()) return linha;
    // Plain Qt values only: an amount goes as its exact decimal text, never as the host's money
    // type, which the library's copy of the platform does not share.
    for (const auto& campo : q.fields()) {
        const QVariant v = campo->value();
        // The test is for exactly platform::Currency; dates, texts, other numbers and empty values
        // pass unchanged. A new platform type appearing in a field would need its own conversion
        // here.
        linha.insert(campo->name().toUpper(), v.metaType() == QMetaType::fromType<platform::Currency>() ? QVariant(v.value<platform::Currency>().toString()) : v);
    }
    return linha;
}

} // namespace

// Keeps the payment window by reference, so that window must outlive this one; B_EnviarClick
// ensures it by making this dialog a local variable of a method of that window. The lookup
// function is kept for B_OKClick, which turns the bank's routine name into a callable writer.
TF_Enviar_Pagamento_Banco_Senha::TF_Enviar_Pagamento_Banco_Senha(platform::Database& banco, TF_Enviar_Pagamento_Banco& pagamento,
                                                                 BuscaExportPagamento busca, QWidget* parent)
    : QDialog(parent), pagamento_(pagamento), busca_(std::move(busca))
{
    using platform::Arrange;
    setObjectName(QStringLiteral("F_Enviar_Pagamento_Banco_Senha"));
    setWindowTitle(QStringLiteral("Confirme a senha para cancelar ..."));
    platform::FormBuilder ui(this, &banco);
    platform::Area corpo = ui.area(this, Arrange::Form);
    EDT_Senha = corpo.lineEdit(QStringLiteral("EDT_Senha"), QStringLiteral("Senha"));
    EDT_Senha->setEchoMode(QLineEdit::Password);
    platform::Area botoes = corpo.nested(Arrange::Row);
    B_OK = botoes.button(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancelar = botoes.button(QStringLiteral("B_Cancelar"), QStringLiteral("&Cancelar"));
    // The name is trimmed in the statement because B_OKClick tests it for emptiness and hands it
    // to the lookup as it stands. A name made only of blanks thus counts as no name, and padding
    // cannot spoil the search.
    Q_Banco = ui.query(QStringLiteral("Q_Banco"), QStringLiteral(
        "SELECT trim(remessa_pagamento_eletronico) AS remessa_pagamento_eletronico FROM tulva_fin.banco WHERE codigo_banco = :codigo_banco"));
    ui.on(B_OK, [this] { B_OKClick(); });
    ui.on(B_Cancelar, [this] { reject(); });
}

TF_Enviar_Pagamento_Banco_Senha::~TF_Enviar_Pagamento_Banco_Senha() = default;

// Goes from the chosen payment to its bank, from the bank to the name of its writer routine, and
// from the name to the function that is then called with both windows. It reads the payment
// query's current row, which B_EnviarClick has checked to exist before opening this dialog.
void TF_Enviar_Pagamento_Banco_Senha::B_OKClick()
{
    // Closed first because OK can be clicked again: after the warning below the window stays open
    // with the query still active.
    Q_Banco->close();
    Q_Banco->bind(QStringLiteral("codigo_banco"), pagamento_.Q_Pagamento->field(QStringLiteral("CODIGO_BANCO")).value());
    Q_Banco->open();
    const QString nome = Q_Banco->isEmpty() ? QString() : Q_Banco->field(QStringLiteral("REMESSA_PAGAMENTO_ELETRONICO")).asString();
    // A bank without a record and one without a routine name both end in an empty name, which
    // skips the lookup. A name the lookup cannot resolve gives null as well, so one message covers
    // the three cases.
    const payments::ExportPagamentoEletronico escritor = nome.isEmpty() ? nullptr : busca_(nome);
    if (!escritor) {
        platform::Messages::padrao(QStringLiteral("O banco do pagamento não tem rotina de remessa de pagamento eletrônico!"),
                                   QMessageBox::Warning);
        // Returns without accept, so the window stays until the user cancels.
        return;
    }
    // The writer takes the address of the variable that holds the payment window.
    payments::JanelaPagamentoEletronico* janelaPagamento = &pagamento_;
    // A throw must not travel on into Qt's event loop, which does not support exceptions leaving a
    // handler. An abort is told from a failure by its text alone, so the literal below has to
    // match the writer's wording to the letter, accents included.
    try {
        // Both arguments are passed as interface types. The first is a pointer to a pointer, and
        // C++ does not convert the address of a window pointer into the address of an interface
        // pointer, hence the separate variable above. It is local, so its address is good only
        // during this call. The second is cast because the interface part of a dialog with several
        // bases need not start at the dialog's own address.
        escritor(&janelaPagamento, static_cast<payments::JanelaSenhaPagamento*>(this));
    } catch (const std::exception& erro) {
        // The writer's silent abort has said what it had to say; any other failure is shown.
        if (QString::fromUtf8(erro.what()) != u"Operação abortada")
            platform::Messages::padrao(QString::fromUtf8(erro.what()), QMessageBox::Critical);
    }
    // Reached after success, abort and failure alike. An accepted dialog therefore does not say
    // that a file was written; the payment's own state in the database has to tell.
    accept();
}

// Opens over this window with the proposed name filled in. The second filter lets the user see and
// pick files with an ending other than REM.
QString TF_Enviar_Pagamento_Banco_Senha::escolheArquivo(const QString& proposto)
{
    return platform::Dialogs::saveFileName(this, QStringLiteral("Arquivo de remessa"), proposto,
                                           QStringLiteral("Arquivos de remessa (*.REM);;Todos os arquivos (*)"),
                                           QStringLiteral("REM"));
}

// Builds from the data outwards: queries first, then the source, then the grid that shows it, and
// the first load at the very end. The lookup function is kept for the window's whole life, since
// each click on Enviar hands it to a new password window.
TF_Enviar_Pagamento_Banco::TF_Enviar_Pagamento_Banco(platform::Database& banco, BuscaExportPagamento busca, QWidget* parent)
    : QDialog(parent), banco_(banco), busca_(std::move(busca))
{
    using platform::Arrange;
    setObjectName(QStringLiteral("F_Enviar_Pagamento_Banco"));
    setWindowTitle(QStringLiteral("Enviar Pagamento Eletrônico para o Banco"));
    platform::FormBuilder ui(this, &banco);
    Q_Pagamento = ui.query(QStringLiteral("Q_Pagamento"), SqlPagamentos());
    DS_Pagamento = ui.source(QStringLiteral("DS_Pagamento"), Q_Pagamento);
    Q_Parametro = ui.query(QStringLiteral("Q_Parametro"), SqlParametroPagamento());
    // The text is kept beside the query, so the full statement remains at hand even if the query
    // is later given another one.
    SQLArquivo = SqlArquivoPagamento();
    Q_Arquivo = ui.query(QStringLiteral("Q_Arquivo"), SQLArquivo);
    // Like Q_Arquivo, this query and Q_Lote only receive their text here. Their parameters have to
    // be bound before either is opened.
    Q_Remessa = ui.query(QStringLiteral("Q_Remessa"), SqlRemessaPagamento());
    Q_Lote = ui.query(QStringLiteral("Q_Lote"), SqlLotePagamento());

    platform::Area corpo = ui.area(this, Arrange::Column);
    platform::Area situacao = corpo.group(QStringLiteral("RG_Situacao"), QStringLiteral("Situação"), Arrange::Row);
    RB_Aprovados = situacao.radio(QStringLiteral("RB_Aprovados"), QStringLiteral("Aprovados"));
    RB_Enviados = situacao.radio(QStringLiteral("RB_Enviados"), QStringLiteral("Enviados"));
    // Checked before the signal is connected below, so this does not load the list; otherwise it
    // would be read twice on opening.
    RB_Aprovados->setChecked(true);
    DBGrid1 = corpo.grid(QStringLiteral("DBGrid1"), DS_Pagamento, {
        {QStringLiteral("SEQUENCIAL_PAGAMENTO"), QStringLiteral("Pagamento")},
        {QStringLiteral("NUMERO_PAGAMENTO"), QStringLiteral("Número")},
        {QStringLiteral("DATA_PAGAMENTO"), QStringLiteral("Data")},
        {QStringLiteral("CODIGO_BANCO"), QStringLiteral("Banco")},
        {QStringLiteral("NOME_BANCO"), QStringLiteral("Nome do Banco")},
        {QStringLiteral("NUMERO_CONTA"), QStringLiteral("Conta")},
        {QStringLiteral("QUANTIDADE_ITENS"), QStringLiteral("Itens")},
        {QStringLiteral("NOME_ARQUIVO"), QStringLiteral("Arquivo")},
    });
    platform::Area botoes = corpo.nested(Arrange::Row);
    B_Enviar = botoes.button(QStringLiteral("B_Enviar"), QStringLiteral("&Enviar"));
    B_Sair = botoes.button(QStringLiteral("B_Sair"), QStringLiteral("&Sair"));
    // One button is enough: the two exclude each other, so RB_Aprovados toggles on a change in
    // either direction, and connecting both would load the list twice. When the signal arrives Qt
    // has already switched both, so AbrePagamentos can rely on RB_Enviados.
    ui.on(RB_Aprovados, &QRadioButton::toggled, [this](bool) { AbrePagamentos(); });
    ui.on(B_Enviar, [this] { B_EnviarClick(); });
    ui.on(B_Sair, [this] { close(); });
    // Needs the query and both radio buttons in place, hence last.
    AbrePagamentos();
}

TF_Enviar_Pagamento_Banco::~TF_Enviar_Pagamento_Banco() = default;

// Reads the list again for the chosen state: E while Enviados is checked, A otherwise. Reopening
// gives up the place in the list, so a caller that wants to stay on a payment has to note its
// number beforehand, as B_EnviarClick does.
void TF_Enviar_Pagamento_Banco::AbrePagamentos()
{
    Q_Pagamento->close();
    Q_Pagamento->bind(QStringLiteral("SITUACAO"), RB_Enviados->isChecked() ? QStringLiteral("E") : QStringLiteral("A"));
    Q_Pagamento->open();
}

// Loads the account's parameters, publishes this window, runs the password window and then
// refreshes the list. With no payment under the cursor it does nothing and says nothing, since the
// field reads below need a current row.
void TF_Enviar_Pagamento_Banco::B_EnviarClick()
{
    if (!Q_Pagamento->active() || Q_Pagamento->isEmpty()) return;
    // The account's payment parameters are open when the writer is called.
    Q_Parametro->close();
    // The account comes from the chosen payment, so the parameters are read anew on each click and
    // cannot belong to the payment sent before. An account without parameters leaves the query
    // open but empty, and linhaParametro then returns an empty map.
    Q_Parametro->bind(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), Q_Pagamento->field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).value());
    Q_Parametro->open();
    // Set before the dialog runs, because the writer is called from inside it.
    F_Enviar_Pagamento_Banco = this;
    // A local variable with this window as parent: it is destroyed at the end of the method,
    // before its parent, and takes itself off the parent's list of children, so it is not deleted
    // twice.
    TF_Enviar_Pagamento_Banco_Senha senha(banco_, *this, busca_, this);
    platform::Dialogs::exec(senha);
    // Taken before AbrePagamentos closes the query and the current row is lost. The dialog's
    // result is not looked at: the list is read again after a cancel too, which costs only a
    // query.
    const QVariant atual = Q_Pagamento->field(QStringLiteral("SEQUENCIAL_PAGAMENTO")).value();
    AbrePagamentos();
    // A payment whose state went from A to E during the sending is no longer in the approved list,
    // so the search may find nothing; its result is not used.
    Q_Pagamento->locate(QStringLiteral("SEQUENCIAL_PAGAMENTO"), atual);
}

// Follows the grid's cursor: the map describes whichever payment is current at the moment of the
// call.
QVariantMap TF_Enviar_Pagamento_Banco::linhaPagamento() const { return LinhaAtual(*Q_Pagamento); }
// Stays empty until the first click on Enviar, as only B_EnviarClick opens this query. Afterwards
// it describes the account of the payment last sent from here, even when the cursor has moved to
// another.
QVariantMap TF_Enviar_Pagamento_Banco::linhaParametro() const { return LinhaAtual(*Q_Parametro); }
// Gives the statement's text and not its rows. The named parameter :data is still in it and must
// be bound by whoever runs it.
QString TF_Enviar_Pagamento_Banco::sqlRemessa() const { return Q_Remessa->sql(); }
// Text only, like sqlRemessa. Its parameter :SEQUENCIAL_PAGAMENTO appears twice, once for each
// item table, and both places need the same payment.
QString TF_Enviar_Pagamento_Banco::sqlLote() const { return Q_Lote->sql(); }

} // namespace tulva::host
