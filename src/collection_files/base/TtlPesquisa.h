#pragma once

#include "collection_files/base/Pesquisa7.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

#include <functional>
#include <vector>

namespace tulva::platform {
class Database;
}

namespace tulva::cob {

class TF_PesquisaGlobal_tl;

// Lookup button of tulvacob: opens TF_PesquisaGlobal_tl on its SQL, writes the key chosen into
// its return box and the description into its label; a key typed by hand is checked when the box
// is left, and F3 in the box opens the lookup. The SQL's parameters (":NAME", one entry per
// occurrence) are filled by the window in OnParam and always bound, never written into the SQL.
class TtlPesquisa : public QToolButton {
    Q_OBJECT
public:
    // The dialog's operators, in the order of its operator box.
    enum class TOperador { Iniciado, Finalizado, Contendo, Igual, Menor, MenorIgual, Maior, MaiorIgual, Diferente };

    struct TTelvarro {
        int PacketRecords = -1;
        QPointer<QLabel> Description;
        QString MsgNotFound = QStringLiteral("...Não Encontrado");
        int Result = 0;
        int Default = 1;
        TOperador Operator = TOperador::Contendo;
        int ResultDesc = 0;
        int Width = 468;
        platform::Database* Connection = nullptr; // DBXConnection when not set
        std::vector<ParametroPesquisa> Params;
    };

    explicit TtlPesquisa(QWidget* parent = nullptr);

    TTelvarro TelvarroOptions;
    std::function<void(TtlPesquisa&)> OnParam;
    // The window's own click work, run after a lookup.
    std::function<void(TtlPesquisa&)> OnClick;

    // Copies the SQL and lists its parameters afresh (one entry per occurrence, no value).
    void setSQL(const QString& sql);
    const QString& SQL() const { return sql_; }
    // The box that receives the key; its typed keys are checked from then on.
    void setReturn(QLineEdit* caixa);
    // The box, or none (also while the box is being destroyed).
    QLineEdit* Return() const { return qobject_cast<QLineEdit*>(return_.data()); }
    // Runs the SQL once and says "SQL Executado com Sucesso !"; stays inactive.
    void setActive(bool ativo);
    bool Active() const { return false; }
    // Sets the value of every entry of that name.
    void setParam(const QString& nome, const QVariant& valor);

    // The lookup (the button's click).
    void Pesquisa();
    // The check of a typed key (the return box being left).
    void ValidaParam();
    void Param() { if (OnParam) OnParam(*this); }

    // The dialog of the running lookup, for the window's tests and its own use.
    QPointer<TF_PesquisaGlobal_tl> dialogo;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::Database& banco() const;
    void mostraDescricao(const QString& texto);
    QString sql_;
    // Held as a plain object: the box's QWidget part still sends events (a FocusOut) while it is
    // being destroyed, when a QLineEdit pointer to it is no longer valid; Return() gives one only
    // through qobject_cast, which knows.
    QPointer<QObject> return_;
};

} // namespace tulva::cob
