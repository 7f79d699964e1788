#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace tulva::platform {
class Query;
}

namespace tulva::boleto_issuing {

// The boleto title query: one row per open receivable title (DATA_BAIXA null) of a charge
// species of TIPO "CO", with everything a boleto is filled from (the title, its payer and
// address, its company, species, wallet, bank, the account that issues it, the correspondent
// account, the note and order it came from) already resolved by the database. The boleto form
// holds it as Q_Impressao_Boleto_Laser and keeps both texts in its fields sql_boleto_laser and
// sql_boleto_avulso.
//
// Parameters, each bound once by name: :OPCAO_VALOR (0 the title's value, 1 the open value at the
// server's date, or at :DATA_BASE for a title in another currency index, any other the value
// updated to :DATA_BASE, which is then also the due date) and :DATA_BASE.
//
// Optional blocks, the first two on in the texts as given:
// - CRITERIO-00: the titles under key 10 of TULVA.CLAUSULA_IN;
// - CRITERIO-01: the titles of the notes under key 9 (a title with no note of the selection is
//   not selected);
// - CRITERIO-02 (off as given): the titles under key 66, the homologation's test titles sent to
//   the boleto web service;
// - EMAIL-EMPRESA: the column EMAIL_FINANCEIRO, the company's as stored; never switched by
//   TrechosConsultaBoleto, switched off by a caller that gives the column a form of its own.
//
// Each title comes out once. A title reaches its note through its order (the laser text) or
// through its own relation rows (the manual-note text); when that gives several notes (an order
// invoiced in two notes, a title related to two notes) the row carries the first of them by key,
// among those of the selection when CRITERIO-01 is on: two rows would issue two boletos for one
// title in one run.
//
// The columns whose names the callers read: SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO,
// DATA_VENCIMENTO, VALOR, the payer's (NOME_CLIENTE, CNPJ_CLIENTE, TIPO_INSCRICAO, ENDERECO,
// BAIRRO, CEP, CIDADE, UF), the account's (CODIGO_BANCO, SEQ_CONTA_CORRENTE_DEFAULT,
// CODIGO_CEDENTE, DIGITO_CEDENTE ...), the note's (NOTA_SAIDA, SEQUENCIAL_NOTA_SAIDA) and the
// outer statement's DATA_PROTESTO, VALOR_DESCONTO, VENCIMENTO_JULIANO and
// CODIGO_CEDENTE_FORMATADO; the inner statement is aliased "t", so an ORDER BY appended to the
// text may name "t.nota_saida".
QString SqlBoletoLaser();
// The manual-note text: titles reach their notes through their relation rows (a title without a
// note is not selected), and a title without a bank is not selected. Its other differences: the
// payer's tax number as stored, the billing address whenever one is recorded, no bank exclusion
// of abatements, the instalment of bank 756 as any other, no TIPO_IMPRESSAO_PLUGBOLETO, and the
// Daycoval codes read from the account's collection parameters.
QString SqlBoletoAvulso();

// The web-service variant of the laser text, the one text of every caller that sends titles to
// the boleto web service (the boleto web client's field map reads its columns): the titles of
// one selection, selecao: BlocoTituloUnico() the one title :TITULO_RECEBER (the receivables'
// boleto windows) or CriterioTitulosPlugBoleto() those under key 66 (the homologation's test
// titles); no note selection (a title's note is its first by key); the constant
// "SacadoEnderecoPais" ('Brasil') and the title's ID_INTEGRACAO_PLUGBOLETO. Parameters
// :OPCAO_VALOR, :DATA_BASE (and :TITULO_RECEBER). A title of any charge species unless
// somenteCobranca keeps those of TIPO "CO"; emailEmpresa false switches EMAIL-EMPRESA off for a
// caller that gives the column its own form.
QString SqlBoletoPlugBoleto(bool somenteCobranca = false, const QString& selecao = QStringLiteral("TITULO-UNICO"),
                            bool emailEmpresa = true);

// The boleto observation of an account: its own OBSERVACAO_BOLETO when it uses its own
// (UTILIZA_OBSERVACAO_BOLETO 1), else its bank's; with GERAR_OBS_PADRAO_VARIAVEIS, the account's
// choice of the standard variables text (0 with the bank's observation). One row always, for
// the parameters :BANCO and :SEQUENCIAL_CONTA_CORRENTE.
QString SqlObservacaoBanco();

inline QString CriterioTitulos() { return QStringLiteral("CRITERIO-00"); }
inline QString CriterioNotas() { return QStringLiteral("CRITERIO-01"); }
inline QString CriterioTitulosPlugBoleto() { return QStringLiteral("CRITERIO-02"); }
inline QString BlocoEmailEmpresa() { return QStringLiteral("EMAIL-EMPRESA"); }
// On as given: charge species of TIPO "CO" only. Off as given: the one title :TITULO_RECEBER.
inline QString BlocoEspecieCobranca() { return QStringLiteral("ESPECIE-CO"); }
inline QString BlocoTituloUnico() { return QStringLiteral("TITULO-UNICO"); }

// The text with the selection blocks (CRITERIO-*) named in criterios on and the other ones off.
QString TrechosConsultaBoleto(const QString& sql, const QStringList& criterios);

// Closes the query, gives it the text with the blocks of criterios on (the others off) and the
// ordering (an ORDER BY of the program's own, or empty; it may start with a WHERE on the outer
// statement's "t"), binds OPCAO_VALOR and DATA_BASE (an invalid date is Null) and the caller's
// parameters of that ordering, and opens it, with the server's JIT compilation off for the
// statement (a run reads thousands of rows once; the session's setting is given back).
void AbreConsultaBoleto(platform::Query& consulta, const QString& sql, const QStringList& criterios, int opcaoValor,
                        const QDate& dataBase, const QString& ordem = {}, const QVariantMap& parametros = {});

} // namespace tulva::boleto_issuing
