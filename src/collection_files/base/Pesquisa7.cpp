// The rules of tulvacob's lookup dialogs, apart from their windows.
#include "collection_files/base/Pesquisa7.h"

#include "platform/Error.h"
#include "platform/Numbers.h"

#include <QRegularExpression>

#include <cmath>
#include <map>

namespace tulva::cob {

namespace {

// Folds the typed value to match the upper() or lower() that AplicaBusca puts around the column;
// folding just one side would miss rows.
QString comCaixa(const QString& valor, CaixaPesquisa caixa)
{
    switch (caixa) {
    case CaixaPesquisa::Maiusculas: return valor.toUpper();
    case CaixaPesquisa::Minusculas: return valor.toLower();
    case CaixaPesquisa::Identico: break;
    }
    return valor;
}

} // namespace

// AplicaBusca and AceitaLinhaPesquisa both read numbers through here, so they accept the same
// typed forms.
std::optional<double> NumeroDigitado(const QString& texto)
{
    return platform::parseTypedDecimal(texto);
}

// Returns the condition with a placeholder and, apart from it, the value to bind, so the typed
// text never becomes part of the SQL. "Contendo" with " ab " gives a LIKE condition and "%ab%";
// the typed text is escaped before the outer wildcards are added, which keeps those two active.
std::pair<QString, QString> Predicado(const QString& operador, const QString& valor)
{
    const QString v = valor.trimmed();
    const QString parametro = u':' + QLatin1String(kParametroPesquisa);
    const QString like = QStringLiteral("LIKE %1 ESCAPE '\\' ").arg(parametro);
    if (operador == u"Contendo") return {like, u'%' + platform::escapeLike(v) + u'%'};
    if (operador == u"Iniciado") return {like, platform::escapeLike(v) + u'%'};
    if (operador == u"Finalizado") return {like, u'%' + platform::escapeLike(v)};
    // The operator itself is written into the SQL, unlike the value, so it is checked first.
    frame::VerificaOperadorPesquisa(operador);
    return {QStringLiteral("%1 %2 ").arg(operador, parametro), v};
}

// Rewrites the condition of the framed SQL. With column NOME, "Iniciado", "an" and upper case, it
// becomes WHERE upper(("NOME")::text) LIKE the parameter, bound to "AN%".
BuscaPesquisa AplicaBusca(const QString& sqlEmoldurado, const QString& coluna, platform::FieldType tipo,
                          const QString& operador, const QString& valor, CaixaPesquisa caixa)
{
    if (coluna.isEmpty()) throw platform::Error(QStringLiteral("Campo de pesquisa não informado"));
    const QString nome = platform::quotedName(coluna);
    auto [predicado, valorLigado] = Predicado(operador, comCaixa(valor, caixa));
    QString expressao;
    QVariant ligado = valorLigado;
    // Upper and lower case both turn the column into text, so the number check below applies only
    // to "Idêntico" with a comparing operator.
    if (caixa == CaixaPesquisa::Maiusculas) expressao = QStringLiteral("upper((%1)::text)").arg(nome);
    else if (caixa == CaixaPesquisa::Minusculas) expressao = QStringLiteral("lower((%1)::text)").arg(nome);
    else if (frame::OperadorLike(operador)) expressao = QStringLiteral("(%1)::text").arg(nome);
    else {
        expressao = nome;
        if (CampoNumerico(tipo)) {
            // A number column is compared with a number: a text that is none is the user's
            // mistake, said plainly, not a failed statement.
            const auto numero = NumeroDigitado(valor);
            if (!numero)
                throw platform::Error(QStringLiteral("\"%1\" não é um valor válido para o campo %2.").arg(valor.trimmed(), coluna));
            ligado = *numero;
        }
    }
    BuscaPesquisa busca;
    busca.sql = frame::TrocaCondicaoPesquisa(sqlEmoldurado, QStringLiteral("WHERE %1 %2").arg(expressao, predicado));
    busca.params.bind(QLatin1String(kParametroPesquisa), ligado);
    return busca;
}

// Cuts the SQL at the order mark and writes the mark back, so a second call replaces the earlier
// order instead of adding to it. Columns A and B give ORDER BY "A" ASC, "B" ASC; an empty list
// leaves no order.
QString AplicaOrdem(const QString& sqlEmoldurado, const QStringList& colunas)
{
    QStringList linhas = sqlEmoldurado.split(u'\n');
    qsizetype order = -1;
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (linhas[i].contains(frame::MarcaOrderBy())) order = i;
    if (order < 0) throw platform::Error(QStringLiteral("SQL de pesquisa sem as marcas de cláusula"));
    linhas.resize(order);
    linhas.append(frame::MarcaOrderBy());
    if (!colunas.isEmpty()) {
        QStringList partes;
        for (const QString& c : colunas) partes << platform::quotedName(c) + QStringLiteral(" ASC");
        linhas.append(QStringLiteral("ORDER BY ") + partes.join(QStringLiteral(", ")));
    }
    return linhas.join(u'\n');
}

namespace {

// An operator other than the first two is taken as "Finalizado", so callers test OperadorLike
// first.
bool like(const QString& texto, const QString& operador, const QString& valor)
{
    if (operador == u"Contendo") return texto.contains(valor);
    if (operador == u"Iniciado") return texto.startsWith(valor);
    return texto.endsWith(valor);
}

template <typename T> bool compara(const T& a, const T& b, const QString& operador)
{
    if (operador == u"=") return a == b;
    if (operador == u"<") return a < b;
    if (operador == u"<=") return a <= b;
    if (operador == u">") return a > b;
    if (operador == u">=") return a >= b;
    if (operador == u"<>") return a != b;
    return false;
}

} // namespace

bool AceitaLinhaPesquisa(const QVariant& campo, platform::FieldType tipo, const QString& operador,
                         const QString& valor, CaixaPesquisa caixa)
{
    const QString v = comCaixa(valor.trimmed(), caixa);
    // A null field is never accepted, not even with "<>", as in an SQL comparison.
    if (!campo.isValid() || campo.isNull()) return false;
    if (CampoNumerico(tipo)) {
        const auto numero = NumeroDigitado(v);
        // Text that is not a number rejects the row quietly here, where AplicaBusca raises an
        // error.
        if (!numero) return false;
        const double x = campo.toDouble();
        // On number columns the text operators mean equality: "Contendo" with 12 accepts 12 but
        // not 112.
        if (frame::OperadorLike(operador)) return x == *numero;
        return compara(x, *numero, operador);
    }
    const QString texto = platform::textOf(campo);
    if (frame::OperadorLike(operador)) return like(texto, operador, v);
    return compara(texto, v, operador);
}

// Collects the quoted titles in order and returns the SQL without them: COD "Código", NOME "Nome"
// gives Código and Nome.
std::pair<QStringList, QString> TitulosPesquisa(const QString& sql)
{
    static const QRegularExpression citado(QStringLiteral("\"[^\"]*\""));
    QStringList titulos;
    QString semApelidos = sql;
    for (auto it = citado.globalMatch(sql); it.hasNext();) {
        const QString achado = it.next().captured(0);
        const QString titulo = achado.mid(1, achado.size() - 2);
        if (titulos.contains(titulo)) continue;
        titulos << titulo;
        // Removes every occurrence at once, which is why a repeated title can be skipped above.
        // The matches come from sql, so editing the copy doesn't disturb them.
        semApelidos.remove(achado);
    }
    return {titulos, semApelidos};
}

QStringList NomesParametros(const QString& sql)
{
    QStringList nomes;
    for (const platform::SqlParam& p : platform::findSqlParams(sql)) nomes << p.name;
    return nomes;
}

// Names match without regard to case. One value serves all occurrences of its name; several are
// dealt out in order, so two entries for P turn ":P ... :P" into ":P__1 ... :P__2".
std::pair<QString, platform::Params> LigaParametros(const QString& sql, const std::vector<ParametroPesquisa>& params)
{
    // The values of each name, in the order of the entries.
    std::map<QString, std::vector<QVariant>> valores;
    for (const ParametroPesquisa& p : params) valores[p.name.toUpper()].push_back(p.value);
    QString texto = sql;
    platform::Params ligados;
    std::map<QString, int> usadas;
    const auto achadas = platform::findSqlParams(sql);
    // From the end, so that the positions of the earlier occurrences stay right.
    std::vector<std::pair<const platform::SqlParam*, QString>> renomes;
    for (const platform::SqlParam& o : achadas) {
        const QString chave = o.name.toUpper();
        auto it = valores.find(chave);
        // A parameter with no entry stays in the text unbound.
        if (it == valores.end()) continue;
        const int k = usadas[chave]++;
        const auto& lista = it->second;
        // When occurrences outnumber values the last is reused: a third :P with two values takes
        // index min(2, 1) = 1 and is named P__3.
        const QVariant& valor = lista[std::min<size_t>(k, lista.size() - 1)];
        if (lista.size() == 1) {
            ligados.bind(o.name, valor);
        } else {
            const QString nome = QStringLiteral("%1__%2").arg(o.name).arg(k + 1);
            ligados.bind(nome, valor);
            // Keeps a pointer into achadas, which is const and outlives renomes' use, so it stays
            // valid.
            renomes.emplace_back(&o, nome);
        }
    }
    for (auto it = renomes.rbegin(); it != renomes.rend(); ++it)
        texto.replace(it->first->position, it->first->length, u':' + it->second);
    return {texto, ligados};
}

} // namespace tulva::cob
