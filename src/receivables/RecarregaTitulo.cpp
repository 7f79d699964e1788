// The list's current title read back from the database into its row, without writing it.
#include "receivables/RecarregaTitulo.h"

#include "frame/LinhaGravada.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "receivables/ConsultaTitulosReceber.h"

namespace tulva::receivables {

namespace {

void editaLinha(platform::Query& lista)
{
    if (!lista.editing()) lista.edit();
}

} // namespace

void RecarregaTituloReceber(platform::Query& lista)
{
    const QVariant chave = lista.field(QStringLiteral("CHAVE")).value();
    struct EmEdicao {
        platform::Query& q;
        ~EmEdicao()
        {
            try {
                editaLinha(q);
            } catch (...) {
            }
        }
    } emEdicao{lista};
    if (platform::isNull(chave) || !lista.database()) return;
    platform::Query titulo(*lista.database());
    titulo.setObjectName(QStringLiteral("Q_RecarregaTitulo"));
    titulo.setSql(SqlTitulosReceber());
    ConsultaTitulosReceber consulta(titulo);
    DefineParametrosTitulos(titulo, 0, chave.toDouble(), true, true, true);
    titulo.open();
    if (titulo.isEmpty()) return;
    // A title related to two notes is listed twice: the row of the same note, when there is one.
    if (const platform::Field* rel = lista.findField(QStringLiteral("ID_RELACIONAMENTO_TITULO_RECEB")); rel && !rel->isNull())
        titulo.locate(QStringLiteral("ID_RELACIONAMENTO_TITULO_RECEB"), rel->value());
    // The list's mark of the "Gerar" column is the user's, not the title's.
    frame::DefineLinhaGravada(lista, titulo, {QStringLiteral("CHECK")});
}

} // namespace tulva::receivables
