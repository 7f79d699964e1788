// The list's current title read back from the database into its row, without writing it.
#include "receivables/RecarregaTitulo.h"

#include "platform/Field.h"
#include "platform/Query.h"
#include "receivables/ConsultaTitulosReceber.h"

#include <functional>
#include <utility>

namespace tulva::receivables {

namespace {

using platform::DatasetState;

void editaLinha(platform::Query& lista)
{
    if (lista.state() != DatasetState::Edit && lista.state() != DatasetState::Insert) lista.edit();
}

// The data fields of the row that take a value of the same name.
void copiaValores(platform::Query& lista, const std::function<bool(const QString&, QVariant&)>& valor)
{
    for (const auto& f : lista.fields()) {
        if (f->kind() != platform::FieldKind::Data || f->readOnly) continue;
        QVariant v;
        if (valor(f->name(), v) && f->value() != v) f->setValue(v);
    }
}

// The row holds what is stored: the list's save checks have nothing to check in it.
void gravaSemEscrever(platform::Query& lista)
{
    struct SemChecagem {
        platform::Query& q;
        platform::Dataset::Event antes;
        ~SemChecagem() { q.beforePost = std::move(antes); }
    } semChecagem{lista, std::exchange(lista.beforePost, nullptr)};
    lista.post();
    lista.commitRecord();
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
    editaLinha(lista);
    copiaValores(lista, [&](const QString& nome, QVariant& v) {
        const platform::Field* f = titulo.findField(nome);
        // The list's mark of the "Gerar" column is the user's, not the title's.
        if (!f || nome.compare(QStringLiteral("check"), Qt::CaseInsensitive) == 0) return false;
        v = f->value();
        return true;
    });
    gravaSemEscrever(lista);
}

void DefineLinhaGravada(platform::Query& lista, const QVariantMap& valores)
{
    editaLinha(lista);
    copiaValores(lista, [&](const QString& nome, QVariant& v) {
        const auto it = valores.constFind(nome.toUpper());
        if (it == valores.constEnd()) return false;
        v = *it;
        return true;
    });
    gravaSemEscrever(lista);
    editaLinha(lista);
}

} // namespace tulva::receivables
