// The boleto cycle of the pre-printed boleto forms on the caller's dataset and printer.
#include "layouts/duplicatas_boletos/CicloBoletos.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "layouts/base/RotinasNota.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace tulva::layouts::duplicatas_boletos {

namespace {

// The observation lines of the titles, one statement for the whole dataset, the rows of a title in
// the order they were written.
QHash<qint64, QString> Observacoes(platform::Connection& banco, const QVariantList& titulos)
{
    QHash<qint64, QString> linhas;
    // Without titles there is nothing to ask, so the database is not queried.
    if (titulos.isEmpty()) return linhas;
    // string_agg skips nulls, so coalesce keeps a null line as an empty piece: "A", null and "B"
    // give "A//B".
    const platform::Result r = banco.exec(uR"(
        SELECT o.sequencial_titulo_receber, string_agg(coalesce(o.observacao2, ''), '/' ORDER BY o.id_titulo_receber_observacao)
          FROM tulva_fin.titulo_receber_observacao o
         WHERE o.sequencial_titulo_receber = ANY(CAST(:titulos AS numeric[]))
         GROUP BY o.sequencial_titulo_receber)"_s,
                                          {{u"titulos"_s, platform::arrayLiteral(titulos)}});
    for (int i = 0; i < r.rowCount(); ++i)
        linhas.insert(qint64(platform::valueOrZero(r.value(i, 0))), u"Nota Fiscal: "_s + r.value(i, 1).toString());
    return linhas;
}

} // namespace

Conteudo moeda(const char* coluna)
{
    // The column name is held by value because the content is called long after this function has
    // returned.
    return [c = QString::fromUtf8(coluna)](const Contexto& x) {
        const double v = x.linha.field(c).asFloat();
        // The absolute value is formatted so that the minus can go before "R$ ", not after it.
        const QString texto = u"R$ "_s + platform::formatFloat(u"#,##0.00"_s, v < 0 ? -v : v);
        // An amount that rounds to zero gets no minus: -0,004 prints "R$ 0,00".
        return v < 0 && texto != u"R$ 0,00" ? u'-' + texto : texto;
    };
}

Conteudo numero(const char* coluna) { return mascara(coluna, "#,##0.00"); }

Ajuste trecho(int inicio, int n)
{
    // mid counts from 0, hence the - 1. A start past the end of the text gives an empty text.
    return [inicio, n](const QString& t) { return t.mid(inicio - 1, n); };
}

void ImprimeBoletos(platform::Query& boletos, platform::MatrixPrinter& impressora, const DescricaoBoleto& descricao)
{
    boletos.open();
    boletos.first();
    double n = boletos.isEmpty() ? 0 : boletos.field(u"NUMERO_PRIMEIRO_BOLETO"_s).asFloat();
    platform::Connection& banco =
        boletos.database() ? boletos.database()->connection() : frame::DataModule_Library->Data_Base.connection();

    // The titles in the dataset's order, read before the job opens.
    QVariantList titulos, numeros;
    // First pass: titulos and numeros grow together, one entry a row, and are matched by position
    // from here on.
    for (; !boletos.eof(); boletos.next()) {
        titulos << boletos.field(u"SEQUENCIAL_TITULO_RECEBER"_s).value();
        // The size is taken before the append, so a first number of 1000 gives 1000, 1001, 1002.
        numeros << qint64(n + double(numeros.size()));
    }
    // A form without the observation does not read the setting at all.
    const bool cooperativa = descricao.observacao && platform::valueOrZero(frame::LeConfig(banco, u"codigo_cooperativa"_s)) > 0;
    const QHash<qint64, QString> observacoes = cooperativa ? Observacoes(banco, titulos) : QHash<qint64, QString>{};

    AplicaGeometria(impressora, descricao.geometria);
    TrabalhoImpressao trabalho(impressora, banco);
    trabalho.Abre(Dialogo::SetupSemResposta);
    EstadoNota estado;
    int i = 0;
    // Second pass over the same open dataset, so i points at the entries gathered for this row in
    // the first.
    for (boletos.first(); !boletos.eof(); boletos.next(), ++i) {
        // Breaking before each page but the first leaves no blank page at the end.
        if (i > 0) impressora.Novapagina();
        estado.textos.insert(u"N"_s, platform::formatFloat(u"#,##0"_s, numeros.at(i).toDouble()));
        // Set on every row, even to an empty text, so that one title's observation does not carry
        // over to the next page.
        estado.textos.insert(u"OBSERVACAO"_s, observacoes.value(qint64(platform::valueOrZero(titulos.at(i)))));
        ImprimeBloco(impressora, descricao.pagina, Contexto{boletos, estado});
    }
    // unnest pairs the two arrays by position, which needs equal lengths and each title only once.
    if (!titulos.isEmpty())
        banco.execute(uR"(
            UPDATE tulva_fin.titulo_receber t SET numero_titulo_banco = CAST(u.numero AS text), situacao = 'I'
              FROM unnest(CAST(:titulos AS numeric[]), CAST(:numeros AS bigint[])) AS u(titulo, numero)
             WHERE t.sequencial_titulo_receber = u.titulo)"_s,
                      {{u"titulos"_s, platform::arrayLiteral(titulos)}, {u"numeros"_s, platform::arrayLiteral(numeros)}});
    // Closed after the update, so that the numbers are already in the job's unit when its outcome
    // is decided.
    trabalho.Fecha(false);
}

} // namespace tulva::layouts::duplicatas_boletos
