// The generation-5 lookup dialog: an optional order column and its own order of operators.
#include "frame/TF_PesquisaGlobal5.h"

#include "frame/PesquisaComum.h"
#include "frame/TrechoSQL.h"
#include "platform/Query.h"

#include <QComboBox>

namespace tulva::frame {

// The base constructor has already built the panel. A virtual call made during that stage cannot
// reach the override below, so the operator box is emptied and filled again here.
TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent) : TF_PesquisaGlobal2(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    ComboBox2->clear();
    ComboBox2->addItems(Operadores());
}

QStringList TF_PesquisaGlobal5::Operadores() const
{
    // Callers preset the operator by its position counted from 1, so 3 selects "Contendo". Moving
    // an entry changes what their numbers select.
    return {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"), QStringLiteral("="),
            QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
}

// Parametros_ must already hold the list's values, because the column lookup runs the caller's SQL
// with them. A blank orderField skips the lookup.
QString TF_PesquisaGlobal5::MolduraOrdenada(const QString& sql, const QString& orderField)
{
    const QString ordem = orderField.trimmed();
    if (ordem.isEmpty()) return MolduraPesquisa(sql);
    // The list's column names, read without rows, so that "CODIGO" finds codigo.
    PreparaConsultaPesquisa(*Query);
    platform::Result colunas = Query->database()->connection().exec(MolduraPesquisa(sql) + QStringLiteral("\nLIMIT 0"), parametros_);
    QString nome = ordem;
    // An exact match wins and ends the loop, while a match in another case is only kept for now.
    // With columns codigo and CODIGO, "CODIGO" first takes codigo, then CODIGO. A name that
    // matches nothing goes on as given.
    for (int c = 0; c < colunas.columnCount(); ++c)
        if (colunas.columnName(c) == ordem) {
            nome = ordem;
            break;
        } else if (colunas.columnName(c).compare(ordem, Qt::CaseInsensitive) == 0) {
            nome = colunas.columnName(c);
        }
    return MolduraPesquisa(sql, nome);
}

void TF_PesquisaGlobal5::Open(const QString& sql, int resultField, QVariant& result, const QString& orderField,
                              pgStyle style, int defaultOperator, int defaultField)
{
    Open(sql, {}, resultField, result, orderField, style, defaultOperator, defaultField);
}

void TF_PesquisaGlobal5::Open(const QString& sql, const platform::Params& parametros, int resultField, QVariant& result,
                              const QString& orderField, pgStyle style, int defaultOperator, int defaultField)
{
    // Cleared first, so leaving the dialog without a choice yields Null and not the caller's old
    // value.
    result = QVariant();
    // Set before MolduraOrdenada runs, which reads them.
    parametros_ = parametros;
    if (Executa(MolduraOrdenada(sql, orderField), style, defaultOperator, defaultField, parametros))
        result = ValorEscolhido(*Query, resultField);
    // Closed only after ValorEscolhido has read the chosen row.
    Query->close();
    parametros_ = {};
}

} // namespace tulva::frame
