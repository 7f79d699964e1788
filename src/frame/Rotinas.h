#pragma once

#include "platform/Connection.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace tulva::frame {

// Shared database routines of the session and the configuration. Each takes the connection it
// works on; the overloads without one work on the library's connection (Data_Base of the data
// module). Database errors reach the caller unless a routine says otherwise. None of them starts
// or ends a transaction: inside the caller's transaction they take part in it.

// The library's connection: Data_Base of the data module (opened on first use).
platform::Connection& Data_Base();

// One column of the single-row table TULVA.CONFIG_TULVA, in its own type; Null when the table
// has no row. The name must be a plain column name (anything else is refused with
// platform::Error); a column the table lacks is the database's error.
QVariant LeConfig(platform::Connection& banco, const QString& coluna);
QVariant LeConfig(const QString& coluna);

// The column of the first row of the table whose key column equals the key value (bound as
// text) and, when a condition is given, that satisfies it (its own values bound through
// parametros); Null when there is no row. Table (a list of tables with aliases may be given),
// column and key column are names written by the program; anything else in them is refused.
QVariant BuscaValor(platform::Connection& banco, const QString& tabela, const QString& coluna,
                    const QString& colunaChave, const QVariant& valorChave, const QString& condicao = {},
                    const platform::Params& parametros = {});
QVariant BuscaValor(const QString& tabela, const QString& coluna, const QString& colunaChave,
                    const QVariant& valorChave, const QString& condicao = {}, const platform::Params& parametros = {});
// The first row of the same search, every column of the list (names, qualified or not, each
// with an optional alias: "F.RAZAO_SOCIAL, B.NOME NOME_BANCO"; anything else is refused), as
// parameters named after the result's columns in upper case, each with the column's own type and
// value (Null stays Null); nothing when there is no row.
std::optional<platform::Params> BuscaRegistro(platform::Connection& banco, const QString& tabela, const QString& colunas,
                                              const QString& colunaChave, const QVariant& valorChave,
                                              const QString& condicao = {}, const platform::Params& parametros = {});
std::optional<platform::Params> BuscaRegistro(const QString& tabela, const QString& colunas, const QString& colunaChave,
                                              const QVariant& valorChave, const QString& condicao = {},
                                              const platform::Params& parametros = {});
// The same search telling whether a row was found (valor then holds its column, Null when the
// column is Null).
bool BuscaValorEncontrado(platform::Connection& banco, const QString& tabela, const QString& coluna,
                          const QString& colunaChave, const QVariant& valorChave, const QString& condicao,
                          const platform::Params& parametros, QVariant& valor);

// The database server's date and time (to the second).
QDateTime DataServidor(platform::Connection& banco);
QDateTime DataServidor();
// The session's company (TULVA.PKG_TULVA.GET_EMPRESA) as an integer; Null when none is set.
QVariant EmpresaAtual(platform::Connection& banco);
QVariant EmpresaAtual();
// The login of the session in upper case (the product's "database user") and its numeric id.
QString UsuarioBanco(platform::Connection& banco);
QString UsuarioBanco();
qint64 CodigoUsuarioBanco(platform::Connection& banco);
qint64 CodigoUsuarioBanco();
// The installation's name in upper case: the smallest NAME of TULVA.PARAMETERS; empty when none.
QString NomeInstalacao(platform::Connection& banco);
QString NomeInstalacao();
// The workstation's name in upper case: the remote-desktop client's name (ClientName) unless it
// is empty, "Console", "MS Sans Serif", shorter than 4 characters or holds "?" or "ÿ"; then the
// computer's name.
QString NomeEstacao();

// The next value of a sequence named as the product names it ("TULVA_FIN.SQ_REMESSA", blanks
// around it ignored). A sequence that does not exist raises "Sequence <name> não existe!"; any
// other failure (rights, a lost connection) passes through as it is.
double ProximoSequencial(platform::Connection& banco, const QString& nome);
double ProximoSequencial(const QString& nome);

// The user's message for an error text (TULVA.PKG_ERRO), or the text itself when there is none.
QString MensagemErro(platform::Connection& banco, const QString& texto);
QString MensagemErro(const QString& texto);

// RAMO_ATIVIDADE of the company ("FRIG", "SOAP" ...); empty when the company does not exist.
QString RamoAtividadeEmpresa(platform::Connection& banco, double empresa);
QString RamoAtividadeEmpresa(double empresa);
// The region of the customer's state: CODIGO_REGIAO_UF of TULVA_MAT.ESTADO for the customer's UF
// (TULVA_FIN.CLIENTE); Null when the customer has no UF or its state no row.
QVariant RegiaoCliente(platform::Connection& banco, double cliente);
// The DIEF substitution operation of a nature among the given nature types (TIPO_NATUREZA, "DE",
// "FE" ...): OPERACAO_ST_DIEF of TULVA_MAT.NATUREZA_OPERACAO, or OPERACAO_ST_DIEF_SEM when the
// tax value is 0; Null when the nature is not of those types.
QVariant OperacaoStDief(platform::Connection& banco, const QStringList& tiposNatureza, double valorImposto,
                        const QVariant& codigoNatureza);
// ATIVA of the entity; 0 (inactive) also when the entity does not exist.
int EntidadeAtiva(platform::Connection& banco, double idEntidade);
int EntidadeAtiva(double idEntidade);
// The current company's logo; a null image when there is none or it cannot be read (no error).
QImage LogotipoEmpresa(platform::Connection& banco);
QImage LogotipoEmpresa();
// TULVA_FIN.PKG_TITULO_RECEBER.FORMATANUMEROTITULORECEBER: the number of one instalment. With an
// empty separator a number is parted from its instalment by the company's SEPARADOR_SUFIXO_PARCELA
// (none when the company has none).
QString FormataNumeroTituloReceber(platform::Connection& banco, const QString& numero, const QString& separador,
                                   const QString& formato, double parcela, double empresa);
QString FormataNumeroTituloReceber(const QString& numero, const QString& separador, const QString& formato,
                                   double parcela, double empresa);
// True when the operation is enabled in the integration registry: an API whose name contains
// nomeApi (any case, taken as plain text) has a resource named recurso (any case), and the API's
// URL is set (a blank one is none). The rule every integration checks before it calls.
bool IntegracaoApiAtiva(platform::Connection& banco, const QString& nomeApi, const QString& recurso);
bool IntegracaoApiAtiva(const QString& nomeApi, const QString& recurso);

// The system's version, as the boleto homologation warning names it.
QString VersaoSistema();
// True when TULVA_FIN.HOMOLOGACAO_BOLETO holds the record of the charge species and account.
// Without one, and with avisa set, the user is warned (".:: Advertência ::.").
bool VerificaHomologacaoBoleto(platform::Connection& banco, const QString& numeroConta, bool avisa,
                               double especieCobranca, double contaCorrente);
bool VerificaHomologacaoBoleto(const QString& numeroConta, bool avisa, double especieCobranca, double contaCorrente);
// True when at least one homologation record of the account and species exists.
bool ExisteHomologacaoBoleto(platform::Connection& banco, double contaCorrente, double especieCobranca);

// A per-user feature flag: that column of the TULVA_RH.FUNCIONARIO row whose USERNAME, trimmed,
// is the database user (any case); Null when the user has no row. The column must be a plain
// name.
QVariant PermissaoFuncionario(platform::Connection& banco, const QString& coluna);
QVariant PermissaoFuncionario(const QString& coluna);
// The same flag of another user, named as typed (a supervisor who confirmed an action).
QVariant PermissaoFuncionario(platform::Connection& banco, const QString& coluna, const QString& usuario);
// Whether the typed user and password open a session on the same server and database as the
// given connection (a second connection, closed again at once): the check of the supervisor
// login. An empty user or password never does.
bool ConfirmaUsuario(const platform::Connection& banco, const QString& usuario, const QString& senha);
// Whether the login of this session (not a role it switched to) holds a direct grant of the
// role whose name, upper-cased, is the given one ("TULVA_ADMIN"). Grants held through another
// role do not count; a role that does not exist gives false. Asked again on every call.
bool UsuarioPossuiRole(platform::Connection& banco, const QString& role);
bool UsuarioPossuiRole(const QString& role);
// The same question for a login named as typed (any case), e.g. one just confirmed by
// ConfirmaUsuario.
bool UsuarioPossuiRole(platform::Connection& banco, const QString& role, const QString& usuario);
// Whether the user may issue a CT-e (CTE_PERMITIR_FATURAR, allowed when it is not set). When it
// is 0 the user is warned; the caller then stops without a further message.
bool VerificaPermissaoCTe(platform::Connection& banco);
bool VerificaPermissaoCTe();

// Checks that a text is a plain SQL name ("coluna", "tabela.coluna"); refuses anything else with
// platform::Error. Shared by the routines that must put a name into a statement.
QString NomeSQL(const QString& nome);
// The same for a list of tables ("schema.tabela [alias]", separated by commas).
QString ListaTabelasSQL(const QString& tabelas);

} // namespace tulva::frame
