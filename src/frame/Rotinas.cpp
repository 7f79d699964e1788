// Shared database routines of the session and the configuration.
#include "frame/Rotinas.h"

#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/AnotherConnection.h"
#include "platform/DatabaseError.h"
#include "platform/Messages.h"

#include <QRegularExpression>

#include <cmath>

#include <unistd.h>

namespace tulva::frame {

namespace {

// A name PostgreSQL takes unquoted.
const QString kNome = QStringLiteral("[A-Za-z_][A-Za-z0-9_$]*");

// The pattern must cover the whole text, not just a part of it. The checks below depend on this,
// because names can't be bound as parameters and are written into the SQL once they match.
bool casa(const QString& padrao, const QString& texto)
{
    const QRegularExpression re(QRegularExpression::anchoredPattern(padrao));
    return re.match(texto).hasMatch();
}

// Writes a key value in a form that PostgreSQL reads back whatever the column's type: dates in ISO
// order, free of the user's locale, and numbers without an exponent.
QString textoDaChave(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull()) return {};
    switch (valor.typeId()) {
    case QMetaType::QDate: return valor.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime: return valor.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // A whole number loses its decimal part, so 12.0 becomes "12", which an integer column accepts
    // where "12.0" would be an error. A number such as 12.5 keeps its decimals.
    case QMetaType::Double: case QMetaType::Float: return QString::number(valor.toDouble(), 'f', -1).remove(QRegularExpression(QStringLiteral("\\.0*$")));
    default: return valor.toString();
    }
}

} // namespace

// The overloads without a banco argument come through here, so they start the library on first use
// and raise this error when there is no data module. The reference belongs to the data module and
// is valid only as long as that lives.
platform::Connection& Data_Base()
{
    IniciaBiblioteca();
    if (!DataModule_Library) throw platform::Error(QStringLiteral("A aplicação hospedeira não criou sua aplicação Qt"));
    return DataModule_Library->Data_Base.connection();
}

// Accepts a plain name or one with a single qualifier: "cliente" and "tulva_fin.cliente" pass,
// while "a.b.c", a quoted name or an empty one raises. The blanks around it are removed in the
// result, but the message shows the name as it was given.
QString NomeSQL(const QString& nome)
{
    const QString limpo = nome.trimmed();
    if (!casa(QStringLiteral("%1(\\.%1)?").arg(kNome), limpo))
        throw platform::Error(QStringLiteral("Nome inválido: \"%1\"").arg(nome));
    return limpo;
}

// Each item is a table with an optional alias, separated by commas, as in "tulva_fin.cliente c,
// tulva_mat.estado e". The word JOIN doesn't fit the pattern, so the condition that links two
// tables has to go into the caller's condicao.
QString ListaTabelasSQL(const QString& tabela)
{
    const QString item = QStringLiteral("\\s*%1(\\.%1)?(\\s+%1)?\\s*").arg(kNome);
    if (!casa(QStringLiteral("%1(,%1)*").arg(item), tabela))
        throw platform::Error(QStringLiteral("Nome de tabela inválido: \"%1\"").arg(tabela));
    return tabela.trimmed();
}

QVariant LeConfig(platform::Connection& banco, const QString& coluna)
{
    // A column name can't be a bound parameter, so it is checked before it is written into the
    // statement. Only an unqualified name passes here, unlike in NomeSQL.
    if (!casa(kNome, coluna.trimmed()))
        throw platform::Error(QStringLiteral("Nome de configuração inválido: \"%1\"").arg(coluna));
    return banco.scalar(QStringLiteral("SELECT %1 FROM tulva.config_tulva LIMIT 1").arg(coluna.trimmed()));
}

QVariant LeConfig(const QString& coluna) { return LeConfig(Data_Base(), coluna); }

namespace {

// The first row of SELECT colunas FROM tabela WHERE colunaChave = key [AND (condicao)], the key
// bound as text without a type: the column's own type reads it, as a number, a date or a text.
platform::Result PrimeiraLinha(platform::Connection& banco, const QString& tabela, const QString& colunas,
                               const QString& colunaChave, const QVariant& valorChave, const QString& condicao,
                               const platform::Params& parametros)
{
    // The table and key column pass their checks while the text is built, so a bad name raises
    // before anything is sent. The colunas argument is written as it comes, which is why each
    // caller runs it through NomeSQL or ListaColunasSQL first.
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :p_chave_busca_valor")
                      .arg(colunas, ListaTabelasSQL(tabela), NomeSQL(colunaChave));
    // The parentheses keep an OR inside the condition from widening the search: "a = 1 OR b = 2"
    // still applies only to rows that have the key.
    if (!condicao.trimmed().isEmpty()) sql += QStringLiteral("\nAND (%1)").arg(condicao);
    // Nothing orders the rows, so when several match, the server decides which one is returned.
    sql += QStringLiteral("\nLIMIT 1");
    platform::Params todos = parametros;
    // The key joins a copy because the caller's parameters are const; its long name keeps it apart
    // from names used in condicao. A Null key is bound as NULL, and since "= NULL" is never true,
    // the search then finds no row.
    todos.bind(QStringLiteral("p_chave_busca_valor"), valorChave.isNull() ? QVariant() : QVariant(textoDaChave(valorChave)));
    return banco.exec(sql, todos);
}

// A list of columns: each a name, qualified or not, with an optional alias (with or without AS).
QString ListaColunasSQL(const QString& colunas)
{
    // Only names fit the pattern, so "c.uf AS estado, nome" passes while "*", a function call or
    // an expression is refused.
    const QString item = QStringLiteral("\\s*%1(\\.%1)?(\\s+([Aa][Ss]\\s+)?%1)?\\s*").arg(kNome);
    if (!casa(QStringLiteral("%1(,%1)*").arg(item), colunas))
        throw platform::Error(QStringLiteral("Lista de colunas inválida: \"%1\"").arg(colunas));
    return colunas.trimmed();
}

} // namespace

// The return value separates two cases that look alike in valor: a row whose column is NULL gives
// true, no row gives false. valor is overwritten in both cases, so an earlier value never survives
// the call.
bool BuscaValorEncontrado(platform::Connection& banco, const QString& tabela, const QString& coluna,
                          const QString& colunaChave, const QVariant& valorChave, const QString& condicao,
                          const platform::Params& parametros, QVariant& valor)
{
    platform::Result r = PrimeiraLinha(banco, tabela, NomeSQL(coluna), colunaChave, valorChave, condicao, parametros);
    valor = r.rowCount() > 0 ? r.value(0, 0) : QVariant();
    return r.rowCount() > 0;
}

std::optional<platform::Params> BuscaRegistro(platform::Connection& banco, const QString& tabela, const QString& colunas,
                                              const QString& colunaChave, const QVariant& valorChave,
                                              const QString& condicao, const platform::Params& parametros)
{
    platform::Result r = PrimeiraLinha(banco, tabela, ListaColunasSQL(colunas), colunaChave, valorChave, condicao, parametros);
    if (r.rowCount() == 0) return std::nullopt;
    platform::Params linha;
    // The server folds unquoted names to lower case, and they are upper-cased here, so a caller
    // looks up "UF" for the column c.uf and "ESTADO" for "c.uf AS estado".
    for (int c = 0; c < r.columnCount(); ++c) linha.bind(r.columnName(c).toUpper(), r.value(0, c));
    return linha;
}

std::optional<platform::Params> BuscaRegistro(const QString& tabela, const QString& colunas, const QString& colunaChave,
                                              const QVariant& valorChave, const QString& condicao,
                                              const platform::Params& parametros)
{
    return BuscaRegistro(Data_Base(), tabela, colunas, colunaChave, valorChave, condicao, parametros);
}

// Drops the found flag: a missing row and a NULL column both come back as a Null value. A caller
// that must tell them apart uses BuscaValorEncontrado.
QVariant BuscaValor(platform::Connection& banco, const QString& tabela, const QString& coluna,
                    const QString& colunaChave, const QVariant& valorChave, const QString& condicao,
                    const platform::Params& parametros)
{
    QVariant valor;
    BuscaValorEncontrado(banco, tabela, coluna, colunaChave, valorChave, condicao, parametros, valor);
    return valor;
}

QVariant BuscaValor(const QString& tabela, const QString& coluna, const QString& colunaChave, const QVariant& valorChave,
                    const QString& condicao, const platform::Params& parametros)
{
    return BuscaValor(Data_Base(), tabela, coluna, colunaChave, valorChave, condicao, parametros);
}

// The time is the server's, in the session's time zone, rounded to whole seconds. PostgreSQL takes
// localtimestamp from the start of the transaction, so repeated calls inside one transaction
// return the same time.
QDateTime DataServidor(platform::Connection& banco)
{
    return banco.scalar(QStringLiteral("SELECT localtimestamp(0)")).toDateTime();
}

QDateTime DataServidor() { return DataServidor(Data_Base()); }

QVariant EmpresaAtual(platform::Connection& banco)
{
    const QVariant empresa = banco.scalar(QStringLiteral("SELECT tulva_pkg_tulva.get_empresa()"));
    if (empresa.isNull()) return {};
    // The number is turned into a 64-bit integer, so 12.0 is passed on as 12. A session without a
    // company gives a Null value, never company 0.
    return QVariant(qlonglong(std::llround(empresa.toDouble())));
}

QVariant EmpresaAtual() { return EmpresaAtual(Data_Base()); }

QString UsuarioBanco(platform::Connection& banco)
{
    return banco.scalar(QStringLiteral("SELECT tulva.usuario_banco()")).toString();
}

QString UsuarioBanco() { return UsuarioBanco(Data_Base()); }

qint64 CodigoUsuarioBanco(platform::Connection& banco)
{
    // A NULL from the server becomes 0 here.
    return banco.scalar(QStringLiteral("SELECT tulva.codigo_usuario_banco()")).toLongLong();
}

qint64 CodigoUsuarioBanco() { return CodigoUsuarioBanco(Data_Base()); }

QString NomeInstalacao(platform::Connection& banco)
{
    // An aggregate without GROUP BY returns one row even from an empty table, so a table without
    // rows gives NULL and the name comes out empty.
    return banco.scalar(QStringLiteral("SELECT upper(min(name)) FROM tulva.parameters")).toString();
}

QString NomeInstalacao() { return NomeInstalacao(Data_Base()); }

// The client's name from the environment is preferred, and the name of the machine running the
// process is the fallback; both come back in upper case.
QString NomeEstacao()
{
    const QString cliente = qEnvironmentVariable("ClientName").trimmed();
    // These values count as no client name. A name of three characters, such as "PC1", is refused
    // for its length and the host name is used, while "caixa01" passes and is returned as
    // "CAIXA01".
    const bool invalido = cliente.isEmpty() || cliente.compare(u"Console", Qt::CaseInsensitive) == 0
                          || cliente.compare(u"MS Sans Serif", Qt::CaseInsensitive) == 0 || cliente.size() < 4
                          || cliente.contains(u'?') || cliente.contains(QChar(0xFF));
    if (!invalido) return cliente.toUpper();
    char computador[256] = {};
    // One byte less than the array is offered, so the zero it was filled with still ends the text
    // when a long name takes up the rest.
    gethostname(computador, sizeof computador - 1);
    return QString::fromLocal8Bit(computador).toUpper();
}

double ProximoSequencial(platform::Connection& banco, const QString& nome)
{
    const QString limpo = nome.trimmed();
    const QString naoExiste = QStringLiteral("Sequence %1 não existe!").arg(limpo);
    // A name PostgreSQL cannot hold unquoted cannot be one of our sequences.
    if (!casa(QStringLiteral("%1(\\.%1)?").arg(kNome), limpo)) throw platform::Error(naoExiste);
    // The sequence is looked up first, so that a missing one is told apart from every other
    // failure and does not spoil the caller's transaction with a failed statement.
    platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT nextval(c.oid::regclass)
          FROM pg_catalog.pg_class c
         WHERE c.oid = to_regclass(:nome)
           AND c.relkind = 'S')"),
        {{QStringLiteral("nome"), limpo.toLower()}});
    // There is no row when the name resolves to nothing, or to something that isn't a sequence,
    // such as a table.
    if (r.rowCount() == 0) throw platform::Error(naoExiste);
    // nextval isn't undone by a rollback, so a number taken in a transaction that fails leaves a
    // gap. As a double the number is exact up to 2^53.
    return r.value(0, 0).toDouble();
}

double ProximoSequencial(const QString& nome) { return ProximoSequencial(Data_Base(), nome); }

// The server translates the message, and an empty or NULL translation falls back to the text
// received, so an error isn't shown blank because of a missing translation.
QString MensagemErro(platform::Connection& banco, const QString& texto)
{
    const QString traduzida = banco.scalar(QStringLiteral("SELECT tulva_pkg_erro.mensagem_erro(:texto)"),
                                           {{QStringLiteral("texto"), texto}}).toString();
    return traduzida.isEmpty() ? texto : traduzida;
}

QString MensagemErro(const QString& texto) { return MensagemErro(Data_Base(), texto); }

QString RamoAtividadeEmpresa(platform::Connection& banco, double empresa)
{
    return banco.scalar(QStringLiteral("SELECT ramo_atividade FROM tulva_fis.empresa WHERE codigo_empresa = :empresa"),
                        {{QStringLiteral("empresa"), empresa}}).toString();
}

QString RamoAtividadeEmpresa(double empresa) { return RamoAtividadeEmpresa(Data_Base(), empresa); }

// The inner join means that a client whose uf is empty or absent from the estado table has no
// region, just like a client that doesn't exist.
QVariant RegiaoCliente(platform::Connection& banco, double cliente)
{
    return banco.scalar(QStringLiteral(R"(
SELECT e.codigo_regiao_uf FROM tulva_fin.cliente c JOIN tulva_mat.estado e ON e.uf = c.uf WHERE c.codigo_cliente = :cliente)"),
                        {{QStringLiteral("cliente"), cliente}});
}

// The operation comes from the column for untaxed notes when valorImposto is exactly 0, otherwise
// from the normal one. The types travel as one text: the list "E", "S" is bound as "E,S" and split
// again by the server, so a type can't contain a comma. An empty list matches no row.
QVariant OperacaoStDief(platform::Connection& banco, const QStringList& tiposNatureza, double valorImposto,
                        const QVariant& codigoNatureza)
{
    return banco.scalar(QStringLiteral(R"(
SELECT CASE WHEN :valor = 0 THEN n.operacao_st_dief_sem ELSE n.operacao_st_dief END
  FROM tulva_mat.natureza_operacao n
 WHERE n.codigo_natureza_operacao = :natureza AND n.tipo_natureza = ANY (string_to_array(:tipos, ',')))"),
                        {{QStringLiteral("valor"), valorImposto},
                         {QStringLiteral("natureza"), codigoNatureza},
                         {QStringLiteral("tipos"), tiposNatureza.join(u',')}});
}

// max() returns a row even when no entity matches, and coalesce turns its NULL into 0, so an
// unknown id reads the same as an inactive entity.
int EntidadeAtiva(platform::Connection& banco, double idEntidade)
{
    return banco.scalar(QStringLiteral("SELECT coalesce(max(ativa), 0) FROM tulva_ven.entidade WHERE id_entidade = :id"),
                        {{QStringLiteral("id"), idEntidade}}).toInt();
}

int EntidadeAtiva(double idEntidade) { return EntidadeAtiva(Data_Base(), idEntidade); }

QImage LogotipoEmpresa(platform::Connection& banco)
{
    try {
        const QByteArray dados = banco.scalar(QStringLiteral(R"(
            SELECT logotipo FROM tulva_fis.empresa
             WHERE codigo_empresa = tulva_pkg_tulva.get_empresa())")).toByteArray();
        // A null image stands for a company without a logo, and fromData returns one as well when
        // the bytes aren't an image it can read. A caller tests isNull() for both.
        return dados.isEmpty() ? QImage() : QImage::fromData(dados);
    } catch (const std::exception&) {
        return {}; // a report without its logo still prints
    }
}

QImage LogotipoEmpresa() { return LogotipoEmpresa(Data_Base()); }

QString FormataNumeroTituloReceber(platform::Connection& banco, const QString& numero, const QString& separador,
                                   const QString& formato, double parcela, double empresa)
{
    // The values are bound by name, so the order of this list doesn't matter, but the order inside
    // the SQL call does: the server function takes the company first, whereas this method takes it
    // last.
    return banco.scalar(QStringLiteral(R"(
        SELECT tulva_fin_pkg_titulo_receber.formatanumerotituloreceber(
                 :p_codigo_empresa, :p_numero_titulo, :p_parcela, :p_separador, :p_formato) AS retorno)"),
        {{QStringLiteral("p_codigo_empresa"), empresa}, {QStringLiteral("p_numero_titulo"), numero},
         {QStringLiteral("p_parcela"), parcela}, {QStringLiteral("p_separador"), separador},
         {QStringLiteral("p_formato"), formato}}).toString();
}

QString FormataNumeroTituloReceber(const QString& numero, const QString& separador, const QString& formato,
                                   double parcela, double empresa)
{
    return FormataNumeroTituloReceber(Data_Base(), numero, separador, formato, parcela, empresa);
}

// The two names are matched differently, both without regard to case: nomeApi may be any part of
// the stored name, while recurso must be the whole one. "boleto" finds an API stored as "Boleto
// Web", but a resource "boleto" doesn't find "Boleto Web". An integration whose URL is NULL or
// blank counts as inactive.
bool IntegracaoApiAtiva(platform::Connection& banco, const QString& nomeApi, const QString& recurso)
{
    return banco.scalar(QStringLiteral(R"(
        SELECT EXISTS (SELECT 1
                         FROM tulva_mat.integracao_api a
                         JOIN tulva_mat.integracao_recurso r ON r.id_integracao_api = a.id_integracao_api
                        WHERE strpos(upper(a.nome), upper(:api)) > 0
                          AND upper(r.nome_recurso) = upper(:recurso)
                          AND coalesce(trim(a.url), '') <> ''))"),
        {{QStringLiteral("api"), nomeApi}, {QStringLiteral("recurso"), recurso}}).toBool();
}

bool IntegracaoApiAtiva(const QString& nomeApi, const QString& recurso)
{
    return IntegracaoApiAtiva(Data_Base(), nomeApi, recurso);
}

QString VersaoSistema() { return QStringLiteral("1.0.0"); }

bool ExisteHomologacaoBoleto(platform::Connection& banco, double contaCorrente, double especieCobranca)
{
    return banco.scalar(QStringLiteral(R"(
        SELECT EXISTS (SELECT 1 FROM tulva_fin.homologacao_boleto
                        WHERE id_especie_cobranca = :id_especie_cobranca
                          AND sequencial_conta_corrente = :sequencial_conta_corrente))"),
        {{QStringLiteral("id_especie_cobranca"), especieCobranca},
         {QStringLiteral("sequencial_conta_corrente"), contaCorrente}}).toBool();
}

bool VerificaHomologacaoBoleto(platform::Connection& banco, const QString& numeroConta, bool avisa,
                               double especieCobranca, double contaCorrente)
{
    // The two numbers change places here: this method receives the charge type before the account,
    // and ExisteHomologacaoBoleto takes the account first. Both are double, so the compiler won't
    // notice a swap.
    if (ExisteHomologacaoBoleto(banco, contaCorrente, especieCobranca)) return true;
    // avisa only decides whether the user sees the warning; the result is false either way. The
    // charge type is shown with at least five digits, so 12 appears as 00012.
    if (avisa)
        platform::Messages::advertencia(QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta \" %1 \", "
                                      "espécie de cobrança %2, versão do sistema %3!")
                           .arg(numeroConta)
                           .arg(qlonglong(especieCobranca), 5, 10, QLatin1Char('0'))
                           .arg(VersaoSistema()));
    return false;
}

bool VerificaHomologacaoBoleto(const QString& numeroConta, bool avisa, double especieCobranca, double contaCorrente)
{
    return VerificaHomologacaoBoleto(Data_Base(), numeroConta, avisa, especieCobranca, contaCorrente);
}

QVariant PermissaoFuncionario(platform::Connection& banco, const QString& coluna, const QString& usuario)
{
    // The column goes into the SQL as text, so it must be a plain name; the user name is bound as
    // a value.
    if (!casa(kNome, coluna.trimmed()))
        throw platform::Error(QStringLiteral("Nome de permissão inválido: \"%1\"").arg(coluna));
    // The login is compared without regard to case or outer blanks. When several employees share
    // it, the lowest codigo_funcionario decides, so the answer stays the same between calls.
    return banco.scalar(QStringLiteral(R"(
        SELECT %1 FROM tulva_rh.funcionario
         WHERE upper(trim(username)) = upper(trim(:usuario))
         ORDER BY codigo_funcionario
         LIMIT 1)").arg(coluna.trimmed()),
        {{QStringLiteral("usuario"), usuario}});
}

QVariant PermissaoFuncionario(platform::Connection& banco, const QString& coluna)
{
    // The user is read from the same connection, so the permission belongs to the login that banco
    // is connected with.
    return PermissaoFuncionario(banco, coluna, UsuarioBanco(banco));
}

// The password is tested by logging in with it on a second connection, which leaves the caller's
// session and its transaction alone.
bool ConfirmaUsuario(const platform::Connection& banco, const QString& usuario, const QString& senha)
{
    // A blank user or an empty password is refused without asking the server. The password isn't
    // trimmed, since blanks can be part of it.
    if (usuario.trimmed().isEmpty() || senha.isEmpty()) return false;
    try {
        // Logins are lower case on the server; the product shows and types them in upper case.
        platform::openAnotherConnection(banco, usuario.trimmed().toLower(), senha);
        return true;
    } catch (const platform::DatabaseError&) {
        // Any database error counts as not confirmed, so a server that can't be reached gives the
        // same answer as a wrong password. Other exceptions pass on to the caller.
        return false;
    }
}

namespace {

// Whether a login is a direct member of the role whose upper-cased name is `role`: the typed
// user folded to the server's lower case, or, for a Null user, the session's own login by its
// exact name (a quoted login keeps its capitals).
bool MembroDoPapel(platform::Connection& banco, const QString& role, const QVariant& usuario)
{
    // Only direct grants are in pg_auth_members as a role and member pair, so membership that
    // comes through another role isn't found. The role must be given in upper case, because only
    // the stored name is folded.
    const QVariant existe = banco.scalar(QStringLiteral(R"(
        SELECT 1
          FROM pg_catalog.pg_auth_members m
          JOIN pg_catalog.pg_roles r ON r.oid = m.roleid
          JOIN pg_catalog.pg_roles u ON u.oid = m.member
         WHERE upper(r.rolname) = :role
           AND u.rolname = coalesce(lower(CAST(:usuario AS text)), session_user)
         LIMIT 1)"),
        {{QStringLiteral("role"), role}, {QStringLiteral("usuario"), usuario}});
    return !existe.isNull();
}

} // namespace

bool UsuarioPossuiRole(platform::Connection& banco, const QString& role, const QString& usuario)
{
    // Server names are lower case; the product names its roles in upper case, so the dictionary
    // name is upper-cased and compared exactly with the one given.
    // An empty user is a name that matches no login, never the session's own.
    const QString nome = usuario.trimmed();
    // A null QString could be bound as NULL, and coalesce in MembroDoPapel would then check the
    // session's own login; the empty literal keeps it a text that matches nobody.
    return MembroDoPapel(banco, role, nome.isNull() ? QStringLiteral("") : nome);
}

// The Null user is deliberate here: it makes the query fall back to session_user.
bool UsuarioPossuiRole(platform::Connection& banco, const QString& role) { return MembroDoPapel(banco, role, QVariant()); }

bool UsuarioPossuiRole(const QString& role) { return UsuarioPossuiRole(Data_Base(), role); }

QVariant PermissaoFuncionario(const QString& coluna) { return PermissaoFuncionario(Data_Base(), coluna); }

bool VerificaPermissaoCTe(platform::Connection& banco)
{
    const QVariant permite = PermissaoFuncionario(banco, QStringLiteral("cte_permitir_faturar"));
    // Only a stored 0 refuses. A NULL column, or a user without an employee record, is allowed, so
    // the permission works as a block that has to be set explicitly.
    if (permite.isNull() || permite.toInt() != 0) return true;
    platform::Messages::advertencia(QStringLiteral("O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário "
                                  "aba \"Permissões\" sub-aba \"CTe\". Por Favor Verifique!"));
    return false;
}

bool VerificaPermissaoCTe() { return VerificaPermissaoCTe(Data_Base()); }

} // namespace tulva::frame
