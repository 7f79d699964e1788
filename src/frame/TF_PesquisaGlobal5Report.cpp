// The report lookup dialog: the rows a report lists, searched and chosen.
#include "frame/TF_PesquisaGlobal5Report.h"

#include "frame/PesquisaComum.h"
#include "frame/TrechoSQL.h"
#include "platform/DBGrid.h"
#include "platform/Query.h"

#include <QItemSelectionModel>

#include <algorithm>

namespace tulva::frame {

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent) : TF_PesquisaGlobal5(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
}

// The caller fills ParametrosPesquisa beforehand. Confirming an empty list gives nullopt, like
// cancelling; a ResultField beyond the last column gives an empty list instead.
std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    const TParametrosPesquisa& p = ParametrosPesquisa;
    DBGrid1->setSelectionMode(p.utilizaMultiplasSelecao ? QAbstractItemView::ExtendedSelection
                                                        : QAbstractItemView::SingleSelection);
    std::optional<QStringList> escolhidos;
    const bool confirmou = Executa(MolduraPesquisa(p.Sql), p.Style, p.DefaultOperator, p.DefaultField);
    if (confirmou && Query->active() && !Query->isEmpty()) {
        // ResultField counts from 1 and fields from 0, so 2 reads field(1); anything below 1 falls
        // back to the first column.
        const int coluna = p.ResultField >= 1 ? p.ResultField : 1;
        QStringList valores;
        if (coluna <= Query->fieldCount()) {
            const platform::Field& campo = Query->field(coluna - 1);
            QList<int> linhas;
            if (p.utilizaMultiplasSelecao)
                for (const QModelIndex& i : DBGrid1->selectionModel()->selectedRows()) linhas.append(i.row());
            // The selection model does not promise grid order. Rows picked as 4, 1, 2 are returned
            // as 1, 2, 4.
            std::sort(linhas.begin(), linhas.end());
            // Single selection, or no selected row, takes the value from the query's current row.
            if (linhas.isEmpty()) valores.append(campo.asString());
            for (int linha : linhas) valores.append(platform::textOf(DBGrid1->gridModel()->valueAt(linha, campo)));
        }
        escolhidos = valores;
    }
    // The values are already copied as texts; campo refers into the query and must not be used
    // after this.
    Query->close();
    // The dialog is reused, so the selection mode goes back to single.
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    return escolhidos;
}

} // namespace tulva::frame
