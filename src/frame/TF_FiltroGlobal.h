#pragma once

#include "frame/TFilter.h"

#include <QVariantMap>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;

namespace tulva::platform {
class Dataset;
class Query;
}

namespace tulva::frame {

// One condition of the filter dialog: a field of the list, an operator of OperadoresFiltro()
// and the value typed.
struct CriterioFiltro {
    QString campo;
    QString operador;
    QString valor;
};

// "Contendo", "Iniciado", "Finalizado", "=", "<>", "<", "<=", ">", ">=".
QStringList OperadoresFiltro();

// The condition of the criteria joined by AND. Field names must be data fields of the dataset
// (they enter the text in double quotes, as the dataset names them); every value is bound as a
// parameter (:filtro_1, :filtro_2 ... into valores), converted by the field's type, so nothing
// typed becomes SQL text. Texts compare without regard to case. A bad field, operator or value
// is refused with platform::Error naming it.
QString MontaCriterio(const QList<CriterioFiltro>& criterios, const platform::Dataset& tabela, QVariantMap& valores);
// The statement of a filtered list: the initial statement wrapped as "SELECT * FROM (...) X",
// restricted by the criterion and the extra condition, ordered after the ORDER BY marker; the
// initial statement itself when there is nothing to add.
QString MontaFiltro(const QString& sqlInicial, const QString& criterio, const QString& condicaoExtra,
                    const QString& orderBy);

// The filter dialog of the list windows. The list hands it its filter state (initial statement,
// last criterion with its values, extra condition, last order); Filtro builds the new statement
// from it, after showing the dialog unless Oculto.
class TF_FiltroGlobal : public TFilter {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal(QWidget* parent = nullptr);

    QString SQLInicial;
    QString UltimoCriterio;
    QVariantMap Valores; // of the parameters of UltimoCriterio
    QString CondicaoExtra;
    QString UltimoOrderBy;
    QList<CriterioFiltro> Criterios;

    // resultado: the new statement; the dataset's current one when the user cancels (false).
    bool Filtro(platform::Query*& tabela, bool Oculto, QString& resultado);

    QComboBox* ComboCampo = nullptr;
    QComboBox* ComboOperador = nullptr;
    QLineEdit* edValor = nullptr;
    QPushButton* B_Adiciona = nullptr;
    QPushButton* B_Limpa = nullptr;
    QListWidget* ListaCriterios = nullptr;
    QComboBox* ComboOrdem = nullptr;
    QCheckBox* CheckDecrescente = nullptr;

protected:
    void B_OKClick() override;

private:
    void B_AdicionaClick();
    void MostraCriterios();
    platform::Query* tabela_ = nullptr;
};

// The same dialog for the generation-5 lists.
class TF_FiltroGlobal2 : public TF_FiltroGlobal {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget* parent = nullptr) : TF_FiltroGlobal(parent) {}
};

} // namespace tulva::frame
