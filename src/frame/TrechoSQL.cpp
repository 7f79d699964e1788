// The routines that edit SQL text: optional blocks, ordering by a column, and the lookups' frame and check.
#include "frame/TrechoSQL.h"

#include "platform/Error.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/Sql.h"

#include <QDate>

namespace tulva::frame {

namespace {

// The markers of a block named nome, switched on or off.
struct Marcas {
    QString abre;
    QString fecha;
};

Marcas marcas(const QString& nome, bool ativa)
{
    return ativa ? Marcas{QStringLiteral("/*%1(I)*/").arg(nome), QStringLiteral("/*%1(F)*/").arg(nome)}
                 : Marcas{QStringLiteral("/*%1(R)").arg(nome), QStringLiteral("%1(R)*/").arg(nome)};
}

QString trocaMarcas(QString sql, const QString& nome, bool ativa)
{
    const Marcas de = marcas(nome, !ativa);
    // One block at a time: its opening, then the first closing after it. The name keeps the
    // case the text has.
    qsizetype inicio = 0;
    while ((inicio = sql.indexOf(de.abre, inicio, Qt::CaseInsensitive)) >= 0) {
        const qsizetype fim = sql.indexOf(de.fecha, inicio + de.abre.size(), Qt::CaseInsensitive);
        if (fim < 0) break;
        const Marcas para = marcas(sql.mid(inicio + 2, nome.size()), ativa);
        sql.replace(fim, de.fecha.size(), para.fecha);
        sql.replace(inicio, de.abre.size(), para.abre);
        inicio = fim + para.fecha.size() + (para.abre.size() - de.abre.size());
    }
    return sql;
}

QString corpoSemOrdem(const QString& sql, const QString& marcaOrdem = MarcaOrderBy())
{
    const qsizetype marca = sql.indexOf(marcaOrdem);
    if (marca >= 0) return sql.left(marca);
    return QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") X\n");
}

} // namespace

QString TrechoSQL::texto() const
{
    QString junto;
    for (int i = 0; i < quantas_; ++i) junto += QString::fromUtf8(partes_[i]);
    return junto;
}

void SubstituiSQL(QString& sql, const TrechoSQL& marca, const TrechoSQL& trecho)
{
    const QString de = marca.texto();
    if (de.isEmpty()) return;
    sql.replace(de, trecho.texto());
}

void SubstituiSQL(platform::Query& consulta, const TrechoSQL& marca, const TrechoSQL& trecho)
{
    SubstituiSQL(consulta.sql(), marca, trecho);
}

QString AtivaTrechoSQL(const QString& sql, const QStringList& nomes, bool ativa)
{
    QString saida = sql;
    for (const QString& nome : nomes)
        if (!nome.trimmed().isEmpty()) saida = trocaMarcas(saida, nome.trimmed(), ativa);
    return saida;
}

void AtivaTrechoSQL(QStringList& linhas, const QStringList& nomes, bool ativa)
{
    linhas = AtivaTrechoSQL(linhas.join(u'\n'), nomes, ativa).split(u'\n');
}

QString OrdenaPorColuna(const QString& sql, const QString& coluna, const QStringList& colunas, const QString& marca)
{
    const QString nome = ColunaDaConsulta(coluna, colunas);
    return corpoSemOrdem(sql, marca) + marca + QStringLiteral("\nORDER BY \"%1\"").arg(nome);
}

QString InverteOrdemColuna(const QString& sql, const QString& coluna, const QStringList& colunas)
{
    const QString nome = ColunaDaConsulta(coluna, colunas);
    const qsizetype marca = sql.indexOf(MarcaOrderBy());
    const QString ordemAtual = marca >= 0 ? sql.mid(marca + MarcaOrderBy().size()).simplified() : QString();
    const QString ascendente = QStringLiteral("ORDER BY \"%1\" ASC /* ORDER ASC */").arg(nome);
    const bool inverte = ordemAtual == ascendente;
    return corpoSemOrdem(sql) + MarcaOrderBy() + u'\n'
           + (inverte ? QStringLiteral("ORDER BY \"%1\" DESC /* ORDER DESC */").arg(nome) : ascendente);
}

namespace {

bool data(platform::FieldType tipo)
{
    return tipo == platform::FieldType::Date || tipo == platform::FieldType::DateTime;
}

} // namespace

const QStringList& OperadoresPesquisa()
{
    static const QStringList operadores = {
        QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
        QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
        QStringLiteral(">="), QStringLiteral("<>")};
    return operadores;
}

bool OperadorLike(const QString& operador)
{
    return operador == u"Iniciado" || operador == u"Finalizado" || operador == u"Contendo";
}

void VerificaOperadorPesquisa(const QString& operador)
{
    if (!OperadoresPesquisa().contains(operador))
        throw platform::Error(QStringLiteral("Operador de pesquisa inválido: \"%1\"").arg(operador));
}

QString ColunaDaConsulta(const QString& coluna, const QStringList& colunas)
{
    const QString nome = coluna.trimmed();
    for (const QString& c : colunas)
        if (!c.contains(u'"') && c.compare(nome, Qt::CaseInsensitive) == 0) return c;
    throw platform::Error(QStringLiteral("Coluna \"%1\" não pertence à consulta").arg(coluna));
}

bool CampoNumerico(platform::FieldType tipo)
{
    using platform::FieldType;
    return tipo == FieldType::Integer || tipo == FieldType::LargeInt || tipo == FieldType::Float
           || tipo == FieldType::Numeric || tipo == FieldType::Currency;
}

QString MolduraPesquisa(const QString& sql, const QString& colunaOrdem)
{
    QString texto = QStringLiteral("SELECT * FROM (\n%1\n) pesquisa\n%2\n%3").arg(sql, MarcaWhere(), MarcaOrderBy());
    if (!colunaOrdem.trimmed().isEmpty()) texto += QStringLiteral("\nORDER BY ") + platform::quotedName(colunaOrdem.trimmed());
    return texto;
}

CondicaoPesquisa MontaCondicaoPesquisa(const QString& coluna, const QStringList& colunas, platform::FieldType tipo,
                                       const QString& operador, const QString& texto)
{
    const QString nome = ColunaDaConsulta(coluna, colunas);
    VerificaOperadorPesquisa(operador);
    const bool like = OperadorLike(operador);
    const QString valor = texto.trimmed();
    if (valor.isEmpty()) return {};

    const QString p = u':' + ParametroPesquisa();
    const QString c = platform::quotedName(nome);
    const bool textoPuro = !CampoNumerico(tipo) && !data(tipo);
    if (like) {
        // The typed "%", "_" and "\" stand for themselves: only the operator's own "%" is a wildcard.
        const QString literal = platform::escapeLike(valor);
        const QString padrao = operador == u"Iniciado" ? literal + u'%' : operador == u"Finalizado" ? u'%' + literal : u'%' + literal + u'%';
        const QString expressao = textoPuro      ? QStringLiteral("upper(%1::text)").arg(c)
                                  : data(tipo)   ? QStringLiteral("to_char(%1, 'DD/MM/YYYY')").arg(c)
                                                 : QStringLiteral("%1::text").arg(c);
        return {QStringLiteral("WHERE %1 LIKE %2 ESCAPE '\\'").arg(expressao, textoPuro ? QStringLiteral("upper(CAST(%1 AS text))").arg(p) : p),
                padrao};
    }
    if (CampoNumerico(tipo)) {
        const auto numero = platform::parseTypedDecimal(valor);
        if (!numero) throw platform::Error(QStringLiteral("\"%1\" não é um número válido para a coluna %2").arg(valor, nome));
        return {QStringLiteral("WHERE %1 %2 %3").arg(c, operador, p), *numero};
    }
    if (data(tipo)) {
        const QDate dia = QDate::fromString(valor, QStringLiteral("dd/MM/yyyy"));
        if (!dia.isValid()) throw platform::Error(QStringLiteral("\"%1\" não é uma data válida (dd/mm/aaaa) para a coluna %2").arg(valor, nome));
        return {QStringLiteral("WHERE %1::date %2 %3").arg(c, operador, p), dia};
    }
    return {QStringLiteral("WHERE upper(%1::text) %2 upper(CAST(%3 AS text))").arg(c, operador, p), valor};
}

QString TrocaCondicaoPesquisa(const QString& sql, const QString& condicao)
{
    const qsizetype onde = sql.lastIndexOf(MarcaWhere());
    const qsizetype ordem = sql.indexOf(MarcaOrderBy(), qMax<qsizetype>(onde, 0));
    if (onde < 0 || ordem < 0) throw platform::Error(QStringLiteral("A consulta da pesquisa não tem as marcas de cláusula"));
    const QString meio = condicao.isEmpty() ? QStringLiteral("\n") : u'\n' + condicao + u'\n';
    return sql.left(onde) + MarcaWhere() + meio + sql.mid(ordem);
}

QString SubstituiSQL(const QString& sql, const QString& marca, const QString& trecho)
{
    if (marca.isEmpty()) return sql;
    QString saida;
    qsizetype de = 0;
    for (qsizetype achou; (achou = sql.indexOf(marca, de)) >= 0; de = achou + marca.size())
        saida += sql.mid(de, achou - de) + trecho;
    return saida + sql.mid(de);
}

} // namespace tulva::frame
