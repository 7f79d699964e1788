// The boleto title query: its two texts, their selection blocks and its opening.
#include "boleto_issuing/ConsultaBoleto.h"

#include "frame/TrechoSQL.h"
#include "platform/JitOff.h"
#include "platform/Query.h"

namespace tulva::boleto_issuing {

namespace {

// The outer statement: every column of the inner one (aliased "t", which an appended ORDER BY
// names) and the four worked out from its due date, value and beneficiary code.
const char* const kExterna = R"(
SELECT /*PRG# 9071*/ t.*,
       CASE WHEN t.dias_protesto > 0
            THEN to_char(t.data_vencimento + trunc(t.dias_protesto) * interval '1 day', 'DD/MM/YYYY') END AS data_protesto,
       round(t.valor * t.desconto / 100, 2) AS valor_desconto,
       to_char(t.data_vencimento, 'DDDY') AS vencimento_juliano,
       tulva_fin_pkg_remessa.formata_codigo_cedente(t.codigo_banco, concat(t.codigo_cedente, t.digito_cedente))
         AS codigo_cedente_formatado
  FROM (%INTERNA%) t)";

// The inner columns both texts share. The account value of a column ("cv") is that of the
// title's own account when it has one, else of its bank's default account. Every join below is
// on a key and the note's sub-query gives at most one row, so each title is one row as it
// stands: no DISTINCT (a sort of every column of every row) is needed to make it so.
const char* const kColunas = R"(
SELECT
       tr.sequencial_titulo_receber, tr.data_emissao, tr.numero_titulo_banco, tr.desconto, tr.data_desconto,
       tr.mora_diaria,
       coalesce(CASE b.numero_documento_boleto WHEN 'P' THEN trunc(nf.numero_pedido)::text
                                               WHEN 'N' THEN trunc(nf.nota_saida)::text
                                               ELSE tr.numero_titulo END, tr.numero_titulo) AS numero_titulo,
       CASE WHEN :OPCAO_VALOR = 2 THEN :DATA_BASE
            WHEN e.impressao_vencimento_fat = 'O' THEN tr.data_vencimento_original
            ELSE tr.data_vencimento END AS data_vencimento,
       to_char(CASE WHEN e.impressao_vencimento_fat = 'O' THEN tr.data_vencimento_original ELSE tr.data_vencimento END,
               'DDMMYY') AS data_vencimento_hsbc,
       coalesce(CASE :OPCAO_VALOR
                  WHEN 0 THEN tr.valor
                  WHEN 1 THEN tulva_fin_pkg_titulo_receber.valor_aberto(
                                tr.sequencial_titulo_receber,
                                CASE WHEN coalesce(tr.codigo_indice, 1) = 1 THEN current_date ELSE :DATA_BASE END)
                  ELSE tulva_fin_pkg_titulo_receber.valor_atualizado(tr.sequencial_titulo_receber, :DATA_BASE) END,
                0) AS valor,
       tr.codigo_empresa_local AS empresa_local,
       cli.razao_social, cli.razao_social AS nome_cliente,
       concat(cli.endereco, ' ', cli.numero, ' - ', cli.bairro) AS endereco_bairro_cliente,
       concat('CEP: ', cli.cep_cobranca, ' - ', cli.cidade_cobranca) AS cep_cidade_cliente,
       cli.tipo_pessoa AS tipo_inscricao, cli.codigo_cliente,
       cid.uf, cid.descricao AS cidade,
       emp.codigo_empresa, emp.cgc AS cnpj, emp.razao_social AS nome_empresa,
       /*EMAIL-EMPRESA(I)*/ emp.email_financeiro, /*EMAIL-EMPRESA(F)*/
       CASE WHEN nullif(emp_ct.cep, '') IS NOT NULL THEN concat(emp_ct.cep, ' ', cid_ct.descricao, ' ', cid_ct.uf)
            ELSE concat(emp.cep, ' ', cid_emp.descricao, ' ', cid_emp.uf) END AS complemento_cedente,
       e.valor_minimo AS valor_minimo_boleto, e.taxa_adicional, e.multa, e.id_especie_cobranca,
       e.impressao_vencimento_fat, e.percentual_mora_diaria,
       coalesce(e.nao_emite_boleto_faturamento, 0) AS nao_emite_boleto_faturamento,
       coalesce(e.tipo_identificador_boleto, 4) AS tipo_identificador_boleto,
       coalesce(e.cobranca_registrada, 1) AS cobranca_registrada,
       e.codigo_carteira AS carteira,
       CASE WHEN cli.utiliza_mora_diaria = 1 THEN cli.percentual_mora_diaria ELSE e.percentual_mora_diaria END / 100 AS mora,
       ' ' AS instrucao, ' ' AS observacao_especie,
       ctr.carteira_impressao, ctr.especie_boleto, ctr.dias_protesto,
       coalesce(ctr.tipo_cobranca, 0) AS tipo_cobranca_carteira,
       b.codigo_banco, b.numero_documento_boleto,
       CASE WHEN tr.seq_conta_correspondente IS NOT NULL THEN bcor.local_pagamento ELSE b.local_pagamento END
         AS local_pagamento,
       cv.nome AS nome_cedente, cv.imprime_endereco_cedente, cv.uso_banco_cobranca, cv.imprime_digito_verificador,
       cv.nosso_numero_regra_padrao, cv.aceite_cobranca, cv.codigo_empresa_banco, cv.identificacao_empresa_cobranca,
       cv.utiliza_cobrebemx, cv.linha_digitavel_recib_pagador, cv.nome_beneficiario, cv.nosso_numero_ini,
       cv.nosso_numero_fim, cv.prefixo_boleto, cv.quantidade_resta_msg, cv.flag_mensagem,
       cv.sequencial_conta_corrente AS seq_conta_corrente_default, cv.numero_conta AS conta_corrente_default,
       cv.digito_conta AS digito_conta_corrente_default, cv.id_tipo_conta AS tipo_conta,
       coalesce(cv.cip, '000') AS cip,
       CASE WHEN tr.seq_conta_correspondente IS NOT NULL THEN ctc.imprime_sacador_avalista
            ELSE cv.imprime_sacador_avalista END AS imprime_sacador_avalista,
       CASE WHEN tr.seq_conta_correspondente IS NOT NULL THEN ctc.sacador_avalista ELSE cv.sacador_avalista END
         AS sacador_avalista,
       coalesce(CASE WHEN tr.seq_conta_correspondente IS NOT NULL THEN ctc.cpf_cnpj_avalista ELSE cv.cpf_cnpj_avalista END,
                emp.cgc) AS sacador_avalista_cnpj,
       CASE WHEN tr.seq_conta_correspondente IS NOT NULL THEN ctc.boleto_responsabilidade
            ELSE coalesce(cv.boleto_responsabilidade, 'B') END AS boleto_responsabilidade,
       CASE WHEN b.tipo_numeracao_boleto = 'B' THEN b.codigo_empresa_banco ELSE cv.codigo_cedente END AS codigo_cedente,
       CASE WHEN b.tipo_numeracao_boleto = 'B' THEN trunc(b.digito_empresa_banco)::text ELSE cv.digito_cedente END
         AS digito_cedente,
       nf.nota_saida, nf.sequencial_nota_saida,
       tr.seq_conta_correspondente, tr.banco_correspondente, tr.supplier_codigo_autorizacao,
       icl.complemento,
       round(tr.valor * tr.multa / 100, 2) AS valor_multa,
       ct.codigo_convenio_pagamento,
       coalesce(tr.situacao_aprovacao, 'A') AS situacao_aprovacao,
       coalesce(CASE b.numero_documento_boleto
         WHEN 'P' THEN (SELECT trunc(p.numero_pedido)::text
                          FROM tulva_fin.relacionamento_titulo_receber r
                          LEFT JOIN tulva_ven.pedido p ON p.sequencial_pedido = r.sequencial_pedido
                         WHERE r.sequencial_titulo_receber = tr.sequencial_titulo_receber AND r.sequencial_pedido IS NOT NULL
                         ORDER BY r.sequencial_pedido LIMIT 1)
         WHEN 'N' THEN (SELECT trunc(n.nota_saida)::text
                          FROM tulva_fin.relacionamento_titulo_receber r
                          LEFT JOIN tulva_mat.nota_saida n ON n.sequencial_nota_saida = r.sequencial_nota_saida
                         WHERE r.sequencial_titulo_receber = tr.sequencial_titulo_receber AND r.sequencial_nota_saida IS NOT NULL
                         ORDER BY r.sequencial_nota_saida LIMIT 1)
         ELSE tr.numero_titulo END, tr.numero_titulo) AS numero_documento,
       coalesce((SELECT sum(CASE WHEN k.tipo_modificacao = 'S' THEN -1 ELSE 1 END
                            * coalesce(replace(tulva.retira_espacos(it.complemento), ',', '.'), '0')::numeric)
                   FROM tulva_fin.instrucao_titulo it
                   JOIN tulva_fin.instrucao_cobranca k ON k.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca
                  WHERE it.sequencial_titulo_receber = tr.sequencial_titulo_receber
                    AND k.campo_modificacao = 'A' AND k.tipo_complemento = 'N'
                    %ABATIMENTO_BANCO%), 0) AS desconto_abatimento,)";

// Where the rows come from. %BANCO% is the bank's join, %NOTA% the title's note (a lateral
// sub-query giving at most one row), %DE% what a text adds to the sources, %ONDE% its own
// conditions.
// The title selections are read into an array once and compared with the title's key, so they
// are an index condition on TITULO_RECEBER itself. Written as "IN (SELECT ...)" they became a
// semi join, and with more joins here than the planner reorders (join_collapse_limit) it stood
// above all of them: every open title was read and joined before the selection kept its rows, so
// a one-title run (the titles list's "&Boleto" replays one per title) read the whole table.
const char* const kOrigem = R"(
  FROM tulva_fin.titulo_receber tr
  JOIN tulva_fin.cliente cli ON cli.codigo_cliente = tr.codigo_cliente
  LEFT JOIN tulva_fin.cep cep ON cep.cep = CASE WHEN nullif(cli.endereco_cobranca, '') IS NOT NULL THEN cli.cep_cobranca
                                                ELSE cli.cep END
  LEFT JOIN tulva_fin.cidade cid ON cid.codigo_cidade = cep.codigo_cidade
  JOIN tulva_fis.empresa emp ON emp.codigo_empresa = tr.codigo_empresa
  LEFT JOIN tulva_fin.cep cep_emp ON cep_emp.cep = emp.cep
  LEFT JOIN tulva_fin.cidade cid_emp ON cid_emp.codigo_cidade = cep_emp.codigo_cidade
  JOIN tulva_fin.especie_cobranca e ON e.id_especie_cobranca = tr.id_especie_cobranca /*ESPECIE-CO(I)*/ AND e.tipo = 'CO' /*ESPECIE-CO(F)*/
  LEFT JOIN tulva_fin.instrucao_cliente icl ON icl.codigo_cliente = cli.codigo_cliente
  %BANCO% tulva_fin.banco b ON b.codigo_banco = tr.codigo_banco
  LEFT JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = b.sequencial_conta_corrente
  LEFT JOIN tulva_fin.conta_corrente ct ON ct.sequencial_conta_corrente = tr.sequencial_conta_corrente
  LEFT JOIN tulva_fin.conta_corrente cv
         ON cv.sequencial_conta_corrente = coalesce(tr.sequencial_conta_corrente, b.sequencial_conta_corrente)
  LEFT JOIN tulva_fis.empresa emp_ct ON emp_ct.codigo_empresa = ct.codigo_empresa
  LEFT JOIN tulva_fin.cep cep_ct ON cep_ct.cep = emp_ct.cep
  LEFT JOIN tulva_fin.cidade cid_ct ON cid_ct.codigo_cidade = cep_ct.codigo_cidade
  LEFT JOIN tulva_fin.conta_corrente ctc ON ctc.sequencial_conta_corrente = tr.seq_conta_correspondente
  LEFT JOIN tulva_fin.agencia ag_ctc ON ag_ctc.sequencial_agencia = ctc.sequencial_agencia
  LEFT JOIN tulva_fin.banco bcor ON bcor.codigo_banco = ag_ctc.codigo_banco
  LEFT JOIN tulva_fin.carteira ctr ON ctr.codigo_carteira = e.codigo_carteira
  %NOTA%
  %DE%
 WHERE tr.data_baixa IS NULL
   /*CRITERIO-00(I)*/ AND tr.sequencial_titulo_receber = ANY (ARRAY(SELECT ci.numero FROM tulva.clausula_in ci WHERE ci.chave = 10)) /*CRITERIO-00(F)*/
   /*CRITERIO-02(R) AND tr.sequencial_titulo_receber = ANY (ARRAY(SELECT ci.numero FROM tulva.clausula_in ci WHERE ci.chave = 66)) CRITERIO-02(R)*/
   /*TITULO-UNICO(R) AND tr.sequencial_titulo_receber = :TITULO_RECEBER TITULO-UNICO(R)*/
   %ONDE%)";

// The selection of notes, in the note's sub-query of both texts.
const char* const kNotasSelecionadas =
    R"(/*CRITERIO-01(I)*/ AND n.sequencial_nota_saida IN (SELECT ci.numero FROM tulva.clausula_in ci WHERE ci.chave = 9) /*CRITERIO-01(F)*/)";

// Laser text: the notes of the title's order that its relation names, or every note of the order
// when the relation names none; the first of them by key.
const char* const kNotaLaser = R"(LEFT JOIN LATERAL (
    SELECT n.sequencial_nota_saida, n.nota_saida, p.codigo_representante, p.numero_pedido
      FROM tulva_fin.relacionamento_titulo_receber r
      JOIN tulva_ven.pedido p ON p.sequencial_pedido = r.sequencial_pedido
      JOIN tulva_mat.nota_saida n ON n.sequencial_pedido = p.sequencial_pedido
                                 AND (r.sequencial_nota_saida IS NULL OR r.sequencial_nota_saida = n.sequencial_nota_saida)
     WHERE r.sequencial_titulo_receber = tr.sequencial_titulo_receber
       %NOTAS_SELECIONADAS%
     ORDER BY n.sequencial_nota_saida
     LIMIT 1) nf ON true)";

// The payer's billing address counts when its street and number are more than blanks.
const char* const kDeLaser =
    R"(CROSS JOIN LATERAL (SELECT trim(concat(cli.endereco_cobranca, ' ', cli.numero_cobranca)) <> '' AS usa) cobranca)";

const char* const kColunasLaser = R"(
       nf.codigo_representante,
       concat(cli.codigo_cliente, '/', nf.codigo_representante) AS codigo_cliente_representante,
       replace(replace(replace(cli.cpf_cnpj, '.', ''), '/', ''), '-', '') AS cnpj_cliente,
       CASE WHEN cobranca.usa THEN concat(cli.endereco_cobranca, ' ', cli.numero_cobranca)
            ELSE concat(cli.endereco, ' ', cli.numero) END AS endereco,
       CASE WHEN cobranca.usa THEN cli.bairro_cobranca ELSE cli.bairro END AS bairro,
       tulva.so_numero(CASE WHEN cobranca.usa THEN cli.cep_cobranca ELSE cli.cep END) AS cep,
       CASE WHEN cv.imprime_endereco_cedente = 1
            THEN concat(cv.endereco, ',', cv.numero, ' - ', cv.bairro, ' - ', cv.cidade, ' - ', cv.uf, ' - CEP: ', cv.cep)
            WHEN emp_ct.endereco IS NOT NULL THEN concat(emp_ct.endereco, ', ', emp_ct.numero, ' ', emp_ct.bairro)
            ELSE concat(emp.endereco, ', ', emp.numero, ' ', emp.bairro) END AS endereco_cedente,
       CASE WHEN tr.codigo_banco = 756 THEN '001' ELSE tulva_fin.parcela(tr.sequencial_titulo_receber) END AS parcela,
       coalesce(cc.tipo_impressao_plugboleto, 0) AS tipo_impressao_plugboleto,
       ct.codigo_operacao AS operacao_daycoval,
       coalesce(ct.codigo_cedente, cc.codigo_cedente) AS codigo_cedente_daycoval,
       coalesce(ct.digito_cedente, cc.digito_cedente) AS digito_cedente_daycoval)";

// Manual-note text: the notes the title's relation rows name, the first of them by key; the
// order of that note.
const char* const kNotaAvulso = R"(JOIN LATERAL (
    SELECT n.sequencial_nota_saida, n.nota_saida, p.numero_pedido
      FROM tulva_fin.relacionamento_titulo_receber r
      JOIN tulva_mat.nota_saida n ON n.sequencial_nota_saida = r.sequencial_nota_saida
      LEFT JOIN tulva_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido
     WHERE r.sequencial_titulo_receber = tr.sequencial_titulo_receber
       %NOTAS_SELECIONADAS%
     ORDER BY n.sequencial_nota_saida
     LIMIT 1) nf ON true)";

// The collection parameters of the account value (the first by key, should there be several).
const char* const kDeAvulso = R"(LEFT JOIN LATERAL (
    SELECT pc.codigo_operacao, pc.codigo_cedente, pc.digito_cedente
      FROM tulva_fin.parametros_cobranca pc
     WHERE pc.sequencial_conta_corrente = cv.sequencial_conta_corrente
     ORDER BY pc.id_parametros_cobranca
     LIMIT 1) pc ON true)";

const char* const kColunasAvulso = R"(
       tr.codigo_representante,
       concat(cli.codigo_cliente, '/', tr.codigo_representante) AS codigo_cliente_representante,
       cli.cpf_cnpj AS cnpj_cliente,
       CASE WHEN nullif(cli.endereco_cobranca, '') IS NOT NULL THEN concat(cli.endereco_cobranca, ' ', cli.numero_cobranca)
            ELSE concat(cli.endereco, ' ', cli.numero) END AS endereco,
       CASE WHEN nullif(cli.endereco_cobranca, '') IS NOT NULL THEN cli.bairro_cobranca ELSE cli.bairro END AS bairro,
       tulva.so_numero(CASE WHEN nullif(cli.endereco_cobranca, '') IS NOT NULL THEN cli.cep_cobranca ELSE cli.cep END) AS cep,
       CASE WHEN cv.imprime_endereco_cedente = 1
            THEN concat(cv.endereco, ',', cv.numero, ' - ', cv.bairro, ' - ', cv.cidade, ' - ', cv.uf, ' - CEP: ', cv.cep)
            ELSE concat(emp.endereco, ', ', emp.numero, ' ', emp.bairro) END AS endereco_cedente,
       tulva_fin.parcela(tr.sequencial_titulo_receber) AS parcela,
       pc.codigo_operacao AS operacao_daycoval,
       pc.codigo_cedente AS codigo_cedente_daycoval,
       pc.digito_cedente AS digito_cedente_daycoval)";

// The laser text leaves out the abatements its bank is never sent.
const char* const kAbatimentoBancoLaser = R"(AND NOT EXISTS (SELECT 1 FROM tulva_fin.instrucao_banco ib
                                     WHERE ib.codigo_banco = tr.codigo_banco
                                       AND ib.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca
                                       AND ib.nao_enviar = 1))";

struct Variante {
    const char* colunas;
    const char* abatimentoBanco;
    const char* banco;
    const char* nota;
    const char* de;
    const char* onde;
};

QString Monta(const Variante& v)
{
    QString interna = QString::fromUtf8(kColunas) + QString::fromUtf8(v.colunas) + QString::fromUtf8(kOrigem);
    interna.replace(QStringLiteral("%ABATIMENTO_BANCO%"), QString::fromUtf8(v.abatimentoBanco));
    interna.replace(QStringLiteral("%BANCO%"), QString::fromUtf8(v.banco));
    interna.replace(QStringLiteral("%NOTA%"), QString::fromUtf8(v.nota));
    interna.replace(QStringLiteral("%NOTAS_SELECIONADAS%"), QString::fromUtf8(kNotasSelecionadas));
    interna.replace(QStringLiteral("%DE%"), QString::fromUtf8(v.de));
    interna.replace(QStringLiteral("%ONDE%"), QString::fromUtf8(v.onde));
    return QString::fromUtf8(kExterna).replace(QStringLiteral("%INTERNA%"), interna);
}

} // namespace

QString SqlBoletoLaser()
{
    // The note selection stands twice: in the note's sub-query, and here, so that a title with no
    // note of the selection (its outer-joined note empty) is not selected.
    static const QString sql = Monta({kColunasLaser, kAbatimentoBancoLaser, "LEFT JOIN", kNotaLaser, kDeLaser,
                                      "/*CRITERIO-01(I)*/ AND nf.sequencial_nota_saida IN (SELECT ci.numero FROM "
                                      "tulva.clausula_in ci WHERE ci.chave = 9) /*CRITERIO-01(F)*/"});
    return sql;
}

QString SqlBoletoAvulso()
{
    // The note's join is inner: its selection in the sub-query selects the titles.
    static const QString sql = Monta({kColunasAvulso, "", "JOIN", kNotaAvulso, kDeAvulso, ""});
    return sql;
}

QString SqlBoletoPlugBoleto(bool somenteCobranca, const QString& selecao, bool emailEmpresa)
{
    // The laser text with the one selection asked and no note selection: the note is the first by key.
    QString interna = TrechosConsultaBoleto(SqlBoletoLaser(), selecao == CriterioTitulosPlugBoleto() ? QStringList{selecao} : QStringList{});
    if (selecao == BlocoTituloUnico()) interna = frame::AtivaTrechoSQL(interna, {BlocoTituloUnico()}, true);
    if (!somenteCobranca) interna = frame::AtivaTrechoSQL(interna, {BlocoEspecieCobranca()}, false);
    if (!emailEmpresa) interna = frame::AtivaTrechoSQL(interna, {BlocoEmailEmpresa()}, false);
    return QStringLiteral(R"(
SELECT q.*, 'Brasil' AS "SacadoEnderecoPais", tw.id_integracao_plugboleto
  FROM (%1) q
  JOIN tulva_fin.titulo_receber tw ON tw.sequencial_titulo_receber = q.sequencial_titulo_receber)")
        .arg(interna);
}

QString SqlObservacaoBanco()
{
    return QStringLiteral(R"(
SELECT CASE WHEN c.utiliza_observacao_boleto = 1 THEN c.observacao_boleto ELSE b.observacao_boleto END
         AS observacao_boleto,
       CASE WHEN c.utiliza_observacao_boleto = 1 THEN coalesce(c.gerar_obs_padrao_variaveis, 0) ELSE 0 END
         AS gerar_obs_padrao_variaveis
  FROM (SELECT 1) um
  LEFT JOIN tulva_fin.banco b ON b.codigo_banco = :BANCO
  LEFT JOIN tulva_fin.conta_corrente c ON c.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE)");
}

QString TrechosConsultaBoleto(const QString& sql, const QStringList& criterios)
{
    QStringList desligados;
    for (const QString& criterio : {CriterioTitulos(), CriterioNotas(), CriterioTitulosPlugBoleto()})
        if (!criterios.contains(criterio, Qt::CaseInsensitive)) desligados << criterio;
    return frame::AtivaTrechoSQL(frame::AtivaTrechoSQL(sql, desligados, false), criterios, true);
}

void AbreConsultaBoleto(platform::Query& consulta, const QString& sql, const QStringList& criterios, int opcaoValor,
                        const QDate& dataBase, const QString& ordem, const QVariantMap& parametros)
{
    consulta.close();
    consulta.setSql(TrechosConsultaBoleto(sql, criterios) + ordem);
    consulta.bind(QStringLiteral("OPCAO_VALOR"), opcaoValor);
    consulta.bind(QStringLiteral("DATA_BASE"), dataBase.isValid() ? QVariant(dataBase) : QVariant());
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it) consulta.bind(it.key(), it.value());
    const platform::JitOff semJit(consulta.database()->connection());
    consulta.open();
}

} // namespace tulva::boleto_issuing
