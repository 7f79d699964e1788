// The numbering of manual notes.
#include "manual_notes/NumeracaoNotaAvulsa.h"

#include "platform/Connection.h"
#include "platform/Error.h"

using namespace Qt::StringLiterals;

namespace tulva::manual_notes {

// Chooses and draws the number of a manual note. DecideNumeracao picks the branch, species and
// series from settings alone, and Numera then obtains the number from a database counter, the
// record key or a MAX+1 query. Numera does not look at recusa, so a refusal has to be handled
// between the two calls. NumeraSemValidacao skips the decision and goes straight to MAX+1. A MAX+1
// number reserves nothing until ReservaNumeroNota confirms it inside the inserting transaction.
// The six-zero rule touches only MAX+1 results, not counter values or record keys.
qint64 RegraSeisZeros(qint64 numero)
{
    // The lower bound keeps 0 out, which would otherwise pass the remainder test. 999999 stays as
    // it is and 3000000 becomes 3000001.
    return numero >= 1000000 && numero % 1000000 == 0 ? numero + 1 : numero;
}

qint64 ProximoNumeroNota(platform::Connection& banco, double empresa, const QString& especie, const QString& serie)
{
    // With 120 as the highest outgoing number and 134 as the highest entry number, the result is
    // 135. A highest of 999999 gives 1000000, which the rule turns into 1000001.
    const qint64 n = banco.scalar(uR"(
SELECT GREATEST(COALESCE((SELECT max(s.nota_saida) FROM tulva_mat.nota_saida s
                           WHERE s.codigo_empresa = :empresa AND upper(s.especie) = upper(:especie) AND s.serie = :serie), 0),
                COALESCE((SELECT max(e.nota_entrada) FROM tulva_mat.nota_entrada e
                           WHERE e.codigo_empresa = :empresa AND upper(e.especie) = upper(:especie) AND e.serie = :serie
                             AND e.origem IN ('D', 'F')), 0)) + 1)"_s,
                                   {{u"empresa"_s, empresa}, {u"especie"_s, especie}, {u"serie"_s, serie}})
                         .toLongLong();
    return RegraSeisZeros(n);
}

qint64 ProximoNumeroNotaNF(platform::Connection& banco, double empresa, const QVariant& serie)
{
    // Only the outgoing side is narrowed by species and series: with outgoing notes up to 80 in
    // the series and an entry note 500 in another one, the result is 501. The CAST gives the
    // parameter a type, which PostgreSQL needs for the IS NULL test.
    const qint64 n = banco.scalar(uR"(
SELECT GREATEST(COALESCE((SELECT max(s.nota_saida) FROM tulva_mat.nota_saida s
                           WHERE s.codigo_empresa = :empresa AND s.especie = 'NF'
                             AND (CAST(:serie AS text) IS NULL OR s.serie = :serie)), 0),
                COALESCE((SELECT max(e.nota_entrada) FROM tulva_mat.nota_entrada e
                           WHERE e.codigo_empresa = :empresa AND e.origem IN ('D', 'F')), 0)) + 1)"_s,
                                   {{u"empresa"_s, empresa}, {u"serie"_s, serie.isNull() ? QVariant() : QVariant(serie.toString())}})
                         .toLongLong();
    return RegraSeisZeros(n);
}

QString TipoNumeracao(bool servico, bool produtorRural)
{
    return servico ? u"NFS"_s : produtorRural ? u"NSP"_s : u"NS"_s;
}

namespace {

bool vazio(const QVariant& v) { return v.isNull() || v.toString().isEmpty(); }

} // namespace

DecisaoNumeracao DecideNumeracao(const EntradaNumeracao& e)
{
    DecisaoNumeracao d;
    // The type follows the category in both branches: a specific series used to take whatever
    // type an earlier run had left, none at the first.
    d.tipo = TipoNumeracao(e.servico, e.produtorRural);
    // Decided before the parameters' series is examined, so a category with its own series is not
    // refused for lacking that one. A service category goes on to the branches below even when it
    // asks for a specific series.
    if (!e.servico && e.serieEspecifica) {
        d.ramo = RamoNumeracao::SerieEspecifica;
        d.especie = e.especieCategoria;
        d.serie = e.serieCategoria;
        return d;
    }
    // Provisional values: the branches below replace them where they have their own source, and
    // NumeroIgualChave keeps what stands here or what the next block sets.
    d.especie = e.servico ? e.especieNfse : e.especie;
    d.serie = e.serieAtual;
    const bool frigorifico = e.ramo == u"FRIG" || e.ramo == u"SOAP";
    const bool semCalculo = e.calculoFaturamento.isEmpty();
    // The parameters' series is required for these two lines of business, or when no calculation
    // setting exists and the company either has utilizaNfe 0 or has 1 with tipoAmbiente 2. Service
    // categories are let through without it.
    if (frigorifico || (semCalculo && (e.utilizaNfe == 0 || (e.utilizaNfe == 1 && e.tipoAmbiente == 2)))) {
        if (vazio(e.serie) && !e.servico) {
            d.recusa = u"É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, para a empresa "_s
                + QString::number(qint64(e.empresa)) + u"."_s;
            // ramo is still its default, MaiorNF, at this point, so passing this decision to
            // Numera would draw a number despite the refusal.
            return d;
        }
        d.serie = e.serie;
    }
    // Tested first, so an NF-e company uses the counter even under METODO_A or METODO_I.
    if (e.utilizaNfe == 1) {
        d.ramo = RamoNumeracao::ContadorNFe;
        d.serie = e.servico ? e.serieNfse : e.serie;
    } else if (e.calculoFaturamento == u"METODO_A" || e.calculoFaturamento == u"METODO_I") {
        d.ramo = RamoNumeracao::NumeroIgualChave;
    } else if (e.controlaNumeracao) {
        d.ramo = RamoNumeracao::ControleParametros;
        // Restores the general species for a service category, which got especieNfse above. Numera
        // searches by the parameters' species and series, and the row must carry the same pair.
        d.especie = e.especie;
        d.serie = e.serie;
    } else {
        d.ramo = RamoNumeracao::MaiorNF;
        d.limitaSerie = frigorifico || semCalculo;
    }
    return d;
}

Numeracao Numera(platform::Connection& banco, const EntradaNumeracao& e, const DecisaoNumeracao& d)
{
    Numeracao n{d.especie, d.serie, {}};
    switch (d.ramo) {
    case RamoNumeracao::SerieEspecifica:
        // Null species and series are passed on as Null, not as text.
        n.numero = banco.scalar(u"SELECT tulva_mat.gerar_numero_nfe(:empresa, :tipo, :serie, :especie)"_s,
                                {{u"empresa"_s, e.empresa}, {u"tipo"_s, d.tipo},
                                 {u"serie"_s, d.serie.isNull() ? QVariant() : QVariant(d.serie.toString())},
                                 {u"especie"_s, d.especie.isNull() ? QVariant() : QVariant(d.especie.toString())}});
        break;
    case RamoNumeracao::ContadorNFe:
        // The counter is asked by company and type alone; the series in the decision only labels
        // the row.
        n.numero = banco.scalar(u"SELECT tulva_mat.gerar_numero_nfe(:empresa, :tipo)"_s,
                                {{u"empresa"_s, e.empresa}, {u"tipo"_s, d.tipo}});
        break;
    case RamoNumeracao::NumeroIgualChave:
        n.numero = e.chave;
        break;
    case RamoNumeracao::ControleParametros:
        n.numero = ProximoNumeroNota(banco, e.empresa, e.especie.toString(), e.serie.toString());
        break;
    case RamoNumeracao::MaiorNF:
        n.numero = ProximoNumeroNotaNF(banco, e.empresa, d.limitaSerie ? QVariant(e.serie.toString()) : QVariant());
        break;
    }
    // Gives every branch's number the same integer type, while a Null stays Null instead of
    // turning into 0.
    if (n.numero.isValid() && !n.numero.isNull()) n.numero = QVariant(qlonglong(n.numero.toLongLong()));
    return n;
}

Numeracao NumeraSemValidacao(platform::Connection& banco, double empresa, const QVariant& especie, const QVariant& serie)
{
    return {especie, serie, qlonglong(ProximoNumeroNota(banco, empresa, especie.toString(), serie.toString()))};
}

qint64 ReservaNumeroNota(platform::Connection& banco, double empresa, const QString& especie, const QString& serie,
                         qint64 numero, const QVariant& chave, bool proposto)
{
    const platform::Params numeracao = {{u"empresa"_s, empresa}, {u"especie"_s, especie}, {u"serie"_s, serie}};
    // The lock must come before the check: the check is a separate statement, so under READ
    // COMMITTED it sees what the previous holder committed. The species is upper-cased as in the
    // comparisons, so "nf" and "NF" share one lock. Outside a transaction the lock would end with
    // this statement.
    banco.execute(uR"(
SELECT pg_advisory_xact_lock(hashtext('tulva_mat.nota_saida'),
                             hashtext(CAST(:empresa AS numeric)::text || '|' || upper(:especie) || '|' || :serie)))"_s,
                  numeracao);
    // IS DISTINCT FROM lets a Null chave exclude no row; with a plain inequality, Null would hide
    // every outgoing note from the check.
    const bool usado = banco.scalar(uR"(
SELECT EXISTS (SELECT 1 FROM tulva_mat.nota_saida s
                WHERE s.codigo_empresa = :empresa AND upper(s.especie) = upper(:especie) AND s.serie = :serie
                  AND s.nota_saida = :numero AND s.sequencial_nota_saida IS DISTINCT FROM CAST(:chave AS numeric))
    OR EXISTS (SELECT 1 FROM tulva_mat.nota_entrada e
                WHERE e.codigo_empresa = :empresa AND upper(e.especie) = upper(:especie) AND e.serie = :serie
                  AND e.nota_entrada = :numero AND e.origem IN ('D', 'F')))"_s,
                                    {{u"empresa"_s, empresa}, {u"especie"_s, especie}, {u"serie"_s, serie},
                                     {u"numero"_s, qlonglong(numero)}, {u"chave"_s, chave}})
                           .toBool();
    if (!usado) return numero;
    if (!proposto) throw platform::Error(u"Número de nota já utilizado"_s);
    // Drawn while the lock is held, so another caller of this function cannot take it first. If
    // 135 was proposed and has since been stored as the highest, 136 comes back.
    return ProximoNumeroNota(banco, empresa, especie, serie);
}

} // namespace tulva::manual_notes
