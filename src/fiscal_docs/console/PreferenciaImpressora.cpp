/*
 * Loads and saves the printer preference of the logged-in database user and turns it into the
 * printer name to use. A load fills a PreferenciaImpressora whose id decides later whether the
 * save updates or inserts, so the same object should travel from one to the other. The list
 * helpers turn the company's setting into entries and a saved name into an index, and that index
 * settles whether the saved printer applies.
 */
#include "fiscal_docs/console/PreferenciaImpressora.h"

#include "fiscal_docs/console/RegrasConsole.h"
#include "platform/Connection.h"

namespace tulva::fiscal_docs::console {

// The entity comes from the employee table and not from the preference row, so the next save
// writes the current one back.
PreferenciaImpressora LePreferenciaImpressora(platform::Connection& banco)
{
    PreferenciaImpressora p;
    p.idEntidade = EntidadeDoUsuario(banco);
    const platform::Result r = banco.exec(QStringLiteral(
        "SELECT id_usuario_preferencias, coalesce(utiliza_impressao_edoc, 0), impressora "
        "FROM tulva.usuario_preferencias WHERE usuario = tulva.usuario_banco()"));
    // Without a row the id stays null, which is what makes GravaPreferenciaImpressora insert.
    if (r.rowCount() == 0) return p;
    p.id = r.value(0, 0);
    p.utilizaImpressaoEdoc = r.value(0, 1).toInt();
    p.impressora = r.value(0, 2).toString();
    return p;
}

// The aggregate returns one row even when no employee matches, and coalesce turns its null into 0.
// If several employees share the login, the lowest entity is taken.
double EntidadeDoUsuario(platform::Connection& banco)
{
    return banco
        .scalar(QStringLiteral("SELECT coalesce(min(id_entidade), 0) FROM tulva_rh.funcionario "
                               "WHERE upper(trim(username)) = trim(tulva.usuario_banco())"))
        .toDouble();
}

void GravaPreferenciaImpressora(platform::Connection& banco, PreferenciaImpressora& p)
{
    const platform::Params valores{{QStringLiteral("utiliza"), p.utilizaImpressaoEdoc},
                                   {QStringLiteral("impressora"), p.impressora},
                                   {QStringLiteral("entidade"), p.idEntidade},
                                   {QStringLiteral("id"), p.id}};
    if (!p.id.isNull()) {
        banco.execute(QStringLiteral("UPDATE tulva.usuario_preferencias SET utiliza_impressao_edoc = :utiliza, "
                                     "impressora = :impressora, id_entidade = :entidade WHERE id_usuario_preferencias = :id"),
                      valores);
        return;
    }
    // Keeping the returned id means a second save of the same object updates this row instead of
    // inserting another.
    p.id = banco.scalar(
        QStringLiteral("INSERT INTO tulva.usuario_preferencias (id_usuario_preferencias, usuario, utiliza_impressao_edoc, "
                       "impressora, id_entidade) VALUES (nextval('tulva.sq_usuario_preferencias'), tulva.usuario_banco(), "
                       ":utiliza, :impressora, :entidade) RETURNING id_usuario_preferencias"),
        valores);
}

QStringList ImpressorasEdoc(const QString& lista)
{
    QStringList entradas;
    for (const QString& pedaco : lista.split(u';')) {
        const QString nome = pedaco.trimmed();
        if (!nome.isEmpty()) entradas << nome;
    }
    return entradas;
}

// An unmatched name gives 0, the index for which ImpressoraDoUsuario returns no printer.
int ItemDaImpressora(const QStringList& entradas, const QString& impressora)
{
    const int i = int(entradas.indexOf(impressora));
    return i < 0 ? 0 : i;
}

QString ImpressoraDoUsuario(const PreferenciaImpressora& p, int escolhaNaLista)
{
    return ImpressoraSelecionadaEdoc(p.utilizaImpressaoEdoc == 1, escolhaNaLista, p.impressora.trimmed());
}

} // namespace tulva::fiscal_docs::console
