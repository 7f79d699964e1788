#include "frame/TrechoSQL.h"

#include "platform/DatabaseError.h"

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

QString colunaConhecida(const QString& coluna, const QStringList& colunas)
{
    const QString nome = coluna.trimmed();
    for (const QString& c : colunas)
        if (!c.contains(u'"') && c.compare(nome, Qt::CaseInsensitive) == 0) return c;
    throw platform::Error(QStringLiteral("Coluna \"%1\" não pertence à consulta").arg(coluna));
}

QString corpoSemOrdem(const QString& sql)
{
    const qsizetype marca = sql.indexOf(MarcaOrderBy());
    if (marca >= 0) return sql.left(marca);
    return QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") X\n");
}

} // namespace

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

QString OrdenaPorColuna(const QString& sql, const QString& coluna, const QStringList& colunas)
{
    const QString nome = colunaConhecida(coluna, colunas);
    return corpoSemOrdem(sql) + MarcaOrderBy() + QStringLiteral("\nORDER BY \"%1\"").arg(nome);
}

QString InverteOrdemColuna(const QString& sql, const QString& coluna, const QStringList& colunas)
{
    const QString nome = colunaConhecida(coluna, colunas);
    const qsizetype marca = sql.indexOf(MarcaOrderBy());
    const QString ordemAtual = marca >= 0 ? sql.mid(marca + MarcaOrderBy().size()).simplified() : QString();
    const QString ascendente = QStringLiteral("ORDER BY \"%1\" ASC /* ORDER ASC */").arg(nome);
    const bool inverte = ordemAtual == ascendente;
    return corpoSemOrdem(sql) + MarcaOrderBy() + u'\n'
           + (inverte ? QStringLiteral("ORDER BY \"%1\" DESC /* ORDER DESC */").arg(nome) : ascendente);
}

} // namespace tulva::frame
