#pragma once

// What the conference reports share: their rows (the documents' rows, each followed by its items),
// the items and instalments of the notes in selection key 5, and the amounts as they print them.
#include "platform/Connection.h"
#include "platform/Error.h"
#include "platform/printing/RowSource.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace tulva::fiscal_docs::printing {

// A report's rows: one a note item, in the documents' order (a document's row repeated for each
// of its items; its first column the note's id) (a document without items one row whose item
// fields are empty), a field found among the item's columns first, then the note's.
class LinhasConferencia : public platform::RowSource {
public:
    LinhasConferencia(const platform::Result& notas, const platform::Result& itens)
    {
        for (int c = 0; c < notas.columnCount(); ++c) camposNota_ << notas.columnName(c);
        for (int c = 0; c < itens.columnCount(); ++c) camposItem_ << itens.columnName(c);
        notas_.reserve(std::size_t(notas.rowCount()));
        for (int i = 0; i < notas.rowCount(); ++i) notas_.push_back(linha(notas, i));
        itens_.reserve(std::size_t(itens.rowCount()));
        QHash<qint64, std::pair<int, int>> faixa; // a note's items: first and past-last row
        for (int i = 0; i < itens.rowCount(); ++i) {
            itens_.push_back(linha(itens, i));
            auto& f = faixa[itens.value(i, 0).toLongLong()];
            if (f.second == 0) f.first = i;
            f.second = i + 1;
        }
        for (int n = 0; n < int(notas_.size()); ++n) {
            const auto f = faixa.value(notas_[std::size_t(n)].value(0).toLongLong(), {0, 0});
            if (f.second == 0) ordem_.push_back({n, -1});
            for (int i = f.first; i < f.second; ++i) ordem_.push_back({n, i});
        }
    }
    void first() override { atual_ = 0; }
    bool eof() const override { return atual_ >= ordem_.size(); }
    void next() override { if (atual_ < ordem_.size()) ++atual_; }
    QVariant value(const QString& field) const override
    {
        const qsizetype ci = indice(camposItem_, field);
        const qsizetype cn = ci < 0 ? indice(camposNota_, field) : -1;
        if (ci < 0 && cn < 0) throw platform::Error(QStringLiteral("Campo %1 não encontrado.").arg(field));
        if (eof()) return {};
        const auto [nota, item] = ordem_[atual_];
        if (ci >= 0) return item < 0 ? QVariant() : itens_[std::size_t(item)][ci];
        return notas_[std::size_t(nota)][cn];
    }

private:
    static QVariantList linha(const platform::Result& r, int i)
    {
        QVariantList v;
        v.reserve(r.columnCount());
        for (int c = 0; c < r.columnCount(); ++c) v << r.value(i, c);
        return v;
    }
    static qsizetype indice(const QStringList& campos, const QString& campo)
    {
        for (qsizetype i = 0; i < campos.size(); ++i)
            if (campos[i].compare(campo, Qt::CaseInsensitive) == 0) return i;
        return -1;
    }
    QStringList camposNota_, camposItem_;
    std::vector<QVariantList> notas_, itens_;
    std::vector<std::pair<int, int>> ordem_;
    std::size_t atual_ = 0;
};


// The items of the notes in key 5 (first column the note's id), in note and item order.
platform::Result ItensConferencia(platform::Connection& banco);
// The instalments above 0 of the notes in key 5, one text a note: number, due date, amount.
QHash<qint64, QString> FaturasConferencia(platform::Connection& banco);
// An amount as "1.234,56"; a quantity with four decimals; null as empty.
QString DinheiroConferencia(const QVariant& v);
QString QuantidadeConferencia(const QVariant& v);

} // namespace tulva::fiscal_docs::printing
