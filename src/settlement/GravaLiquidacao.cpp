// The settlement rule applied to a set of titles: read once, decided, written in one statement.
#include "settlement/GravaLiquidacao.h"

#include "platform/Connection.h"

#include <QStringList>

namespace tulva::settlement {

using platform::Currency;

namespace {

// Recomputes the settlement of titles from their stored receipts and writes back the ones that
// changed. LeTitulosLiquidacao turns the joined rows into one TituloLiquidacao for each title,
// with its receipts in the order the rule needs. GravaLiquidacao passes each to DecideLiquidacao
// and sends the outcomes as parallel arrays in a single UPDATE. The small helpers translate
// between database values and the rule's types, keeping Null apart from zero.
Valor valorDe(const QVariant& v)
{
    // Null must not become zero: a title whose value is Null is never written off, while one whose
    // value is zero is settled by its first receipt.
    if (v.isNull()) return std::nullopt;
    return Currency::parse(v.toString());
}

TipoRecebimento tipoDe(const QString& letra)
{
    if (letra == u"F") return TipoRecebimento::Fatura;
    if (letra == u"C") return TipoRecebimento::Cheque;
    if (letra == u"V") return TipoRecebimento::Conversao;
    if (letra == u"A") return TipoRecebimento::Abatimento;
    // A letter other than the four above falls back to Titulo, whose amount counts as it stands.
    return TipoRecebimento::Titulo;
}

QString chaves(const QList<double>& titulos)
{
    QVariantList v;
    v.reserve(titulos.size());
    for (double t : titulos) v << t;
    return platform::arrayLiteral(v);
}

} // namespace

QHash<double, TituloLiquidacao> LeTitulosLiquidacao(platform::Connection& banco, const QList<double>& titulos)
{
    QHash<double, TituloLiquidacao> lidos;
    // With no keys the answer is known, so the database is not asked.
    if (titulos.isEmpty()) return lidos;
    lidos.reserve(titulos.size());
    // One statement: each title once per receipt (once alone when it has none), its receipts in
    // the order they were made. A conversion's origin item is the title's receipt on the
    // conversion's day, by the item's settlement type; it comes after the receipts of that day.
    // The key filter is repeated inside the receipts so that each of their tables is read by its
    // title index for the given keys only.
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT t.sequencial_titulo_receber, t.valor, t.abatimento, x.tipo, x.valor_bruto, x.data, x.codigo_tipo_baixa,
               x.usuario
          FROM tulva_fin.titulo_receber t
          LEFT JOIN (SELECT v.sequencial_titulo_receber, v.tipo, v.valor_bruto, v.data, v.codigo_tipo_baixa, v.usuario,
                            v.ordem, CASE v.tipo WHEN 'A' THEN 1 ELSE 0 END AS depois
                       FROM tulva_fin.v_recebido_titulo_receber v
                      WHERE v.sequencial_titulo_receber = ANY (CAST(:titulos AS numeric[]))
                     UNION ALL
                     SELECT i.sequencial_titulo_origem, 'V', NULL, c.data, i.tipo_baixa, NULL, i.sequencial_item_conversao, 2
                       FROM tulva_fin.item_conversao_receber i
                       JOIN tulva_fin.conversao_titulo_receber c ON c.sequencial_conversao = i.sequencial_conversao
                      WHERE i.sequencial_titulo_origem = ANY (CAST(:titulos AS numeric[]))) x
            ON x.sequencial_titulo_receber = t.sequencial_titulo_receber
         WHERE t.sequencial_titulo_receber = ANY (CAST(:titulos AS numeric[]))
         ORDER BY t.sequencial_titulo_receber, CAST(x.data AS date), x.depois = 2, x.ordem, x.depois)"),
                                          {{QStringLiteral("titulos"), chaves(titulos)}});
    // The query sorts by title, so the rows of one title are adjacent and a change of key marks
    // the next title. Keys 7, 7, 9 open two entries, the first with two rows.
    double anterior = 0;
    TituloLiquidacao* l = nullptr;
    for (int i = 0; i < r.rowCount(); ++i) {
        const double chave = r.value(i, 0).toDouble();
        if (l == nullptr || chave != anterior) {
            // The pointer is taken again at each new title, because inserting into the hash may
            // move the entries. No insertion happens while it is in use.
            l = &lidos[chave];
            l->valor = valorDe(r.value(i, 1));
            l->abatimento = valorDe(r.value(i, 2));
            anterior = chave;
        }
        const QVariant tipo = r.value(i, 3);
        // The LEFT JOIN gives a title without receipts one row with a Null type; its value and
        // abatement are already stored above.
        if (tipo.isNull()) continue; // a title without receipts
        Recebimento rec;
        rec.tipo = tipoDe(tipo.toString());
        // A conversion row carries a Null amount and gets zero here; DecideLiquidacao works out
        // what it covers from the open balance.
        rec.valor = valorDe(r.value(i, 4)).value_or(Currency());
        rec.data = r.value(i, 5).toDateTime();
        rec.tipoBaixa = r.value(i, 6);
        rec.usuario = r.value(i, 7).toString().trimmed();
        l->recebimentos.append(rec);
    }
    return lidos;
}

QHash<double, Liquidacao> GravaLiquidacao(platform::Connection& banco, const QList<double>& titulos)
{
    QHash<double, Liquidacao> decididos;
    const QHash<double, TituloLiquidacao> lidos = LeTitulosLiquidacao(banco, titulos);
    // When none of the keys belongs to a title there is nothing to write, and the UPDATE is
    // skipped.
    if (lidos.isEmpty()) return decididos;
    // These five lists form the columns of one table: position n in each belongs to the same
    // title, so each pass of the loop must append exactly one entry to each list, Null included.
    QVariantList chave, recebido, data, tipo, usuario;
    for (auto it = lidos.cbegin(); it != lidos.cend(); ++it) {
        const Liquidacao l = DecideLiquidacao(it.value());
        decididos.insert(it.key(), l);
        chave << it.key();
        recebido << QVariant::fromValue(l.valorRecebido);
        // An open title sends Null for date, type and user, which clears the columns of a title
        // that reopens after a receipt is removed.
        data << (l.baixado && l.dataBaixa.isValid() ? QVariant(l.dataBaixa) : QVariant());
        tipo << (l.baixado ? l.codigoTipoBaixa : QVariant());
        usuario << (l.baixado && !l.usuarioBaixa.isEmpty() ? QVariant(l.usuarioBaixa) : QVariant());
    }
    // IS DISTINCT FROM treats two Nulls as equal, so an open title that stays open is left alone;
    // a plain <> would yield Null there and could miss real changes.
    banco.execute(QStringLiteral(R"(
        UPDATE tulva_fin.titulo_receber t
           SET valor_recebido = s.recebido, data_baixa = s.data, codigo_tipo_baixa = s.tipo, usuario_baixa = s.usuario
          FROM unnest(CAST(:chave AS numeric[]), CAST(:recebido AS numeric[]), CAST(:data AS timestamp[]),
                      CAST(:tipo AS numeric[]), CAST(:usuario AS varchar[])) AS s(chave, recebido, data, tipo, usuario)
         WHERE t.sequencial_titulo_receber = s.chave
           AND (t.valor_recebido, t.data_baixa, t.codigo_tipo_baixa, t.usuario_baixa)
               IS DISTINCT FROM (s.recebido, s.data, s.tipo, s.usuario))"),
                  {{QStringLiteral("chave"), platform::arrayLiteral(chave)},
                   {QStringLiteral("recebido"), platform::arrayLiteral(recebido)},
                   {QStringLiteral("data"), platform::arrayLiteral(data)},
                   {QStringLiteral("tipo"), platform::arrayLiteral(tipo)},
                   {QStringLiteral("usuario"), platform::arrayLiteral(usuario)}});
    return decididos;
}

} // namespace tulva::settlement
