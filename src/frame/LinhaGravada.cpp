// Stored values put into a list's current row without writing them.
#include "frame/LinhaGravada.h"

#include "platform/Field.h"
#include "platform/Query.h"

#include <utility>

namespace tulva::frame {

namespace {

void editaLinha(platform::Query& lista)
{
    if (!lista.editing()) lista.edit();
}

} // namespace

void DefineLinhaGravada(platform::Query& lista, const QVariantMap& valores)
{
    editaLinha(lista);
    for (const auto& f : lista.fields()) {
        if (f->kind() != platform::FieldKind::Data || f->readOnly) continue;
        const auto it = valores.constFind(f->name().toUpper());
        if (it != valores.constEnd() && f->value() != *it) f->setValue(*it);
    }
    // The row holds what is stored: the list's save checks have nothing to check in it.
    struct SemChecagem {
        platform::Query& q;
        platform::Dataset::Event antes;
        ~SemChecagem() { q.beforePost = std::move(antes); }
    } semChecagem{lista, std::exchange(lista.beforePost, nullptr)};
    lista.post();
    lista.commitRecord();
    editaLinha(lista);
}

void DefineLinhaGravada(platform::Query& lista, const platform::Query& lida, const QStringList& exceto)
{
    QVariantMap valores;
    for (const auto& f : lida.fields()) {
        const QString nome = f->name().toUpper();
        if (!exceto.contains(nome)) valores.insert(nome, f->value());
    }
    DefineLinhaGravada(lista, valores);
}

} // namespace tulva::frame
