#pragma once

#include "frame/TF_PesquisaGlobal2.h"

namespace tulva::frame {

// The generation-5 lookup dialog: TF_PesquisaGlobal2 with an optional order column and its own
// order of operators ("Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>").
class TF_PesquisaGlobal5 : public TF_PesquisaGlobal2 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    // As TF_PesquisaGlobal2::Open, ordered by orderField when one is given (a column of the
    // list; the name is matched without regard to case, as the database folds unquoted names).
    void Open(const QString& sql, int resultField, QVariant& result, const QString& orderField, pgStyle style = pgSingle,
              int defaultOperator = 1, int defaultField = 1);
    // The same for a list with parameters of its own (":empresa"), whose values are bound, never
    // written into the SQL.
    void Open(const QString& sql, const platform::Params& parametros, int resultField, QVariant& result,
              const QString& orderField, pgStyle style = pgSingle, int defaultOperator = 1, int defaultField = 1);
    using TF_PesquisaGlobal2::Open;

protected:
    QStringList Operadores() const override;
    // The framed text, ordered by the list's own column of that name.
    QString MolduraOrdenada(const QString& sql, const QString& orderField);
};

} // namespace tulva::frame
