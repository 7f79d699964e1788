#pragma once

#include "frame/TF_Single_Form.h"

#include <functional>

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace tulva::platform {
class DBGrid;
class DataSource;
class Query;
class Transaction;
class UpdateSql;
} // namespace tulva::platform

namespace tulva::receivables::devolucoes {
struct ContextoDevolucao;
} // namespace tulva::receivables::devolucoes

namespace tulva::receivables::liquidacao {

class AbaTitulosLiquidados;

// "Liquidação de Títulos": the settlement console. Its first tab gathers open receivable titles
// by one of six criteria and takes a settlement type for "&Baixar". Two modes, set by the opener
// before showing: standalone (the user picks local company, company, base date and criterion)
// and return mode (devolucao true, contexto the goods return: one customer, everything preset
// by the opener, the titles read through the return's query; the console commits nothing).
// Creation empties this session's staging (tulva_fin.work_recebimento, private to the session).
class TF_Recebimento_Titulo : public frame::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo(QWidget* parent = nullptr);
    ~TF_Recebimento_Titulo() override;

    // The criteria of ComboBox1, by index.
    enum Criterio { Chave = 0, NumeroTitulo = 1, Cliente = 2, Periodo = 3, CodigoBarras = 4, Representante = 5 };

    bool devolucao = false;
    bool devolucao_integral = false;
    devolucoes::ContextoDevolucao* contexto = nullptr; // return mode: the return in progress
    QString v_tipo_baixa;                               // letter of the chosen type, empty when none
    QDate v_data_base;
    int permite_cancelar = 0;
    // The keys gathered by "Chave", "Número Título" and "Código Barras", bound as one array.
    QList<double> clausula_in_titulo;
    QString sql_anterior_titulo;

    // The local company: the Local choice standalone, the current title's local company in
    // return mode (Null when the list has no row).
    QVariant EmpresaLocal() const;
    // The Local and Empresa choices.
    QVariant EscolhaLocal() const;
    QVariant EscolhaEmpresa() const;
    // Chooses a company in a company combo by its code (false when it is not listed).
    static bool EscolheEmpresa(QComboBox* combo, const QVariant& codigo);

    void ComboBox1Change();
    void Edit1Exit();
    void Edit4Exit();
    void Edit2Exit();
    void b_executaClick();
    // The criteria panel's pop-up: "Insere Títulos" (Insert) adds the key or number typed, as
    // leaving its field does; "Executa Consulta" (F9) runs the list while b_executa shows.
    void InsereTitulos1Click();
    void ExecutaConsulta2Click();
    void Reativa_Sql();
    // A settlement dialog's "OK": runs its posting inside the dialog's unit. A refusal shows its
    // text (a difference of values as a warning, anything else as an error) and leaves the unit
    // open; once posted, the unit is committed and the list read again. True when posted.
    bool ConcluiLiquidacao(platform::Transaction& unidade, const std::function<void()>& posta);
    void DataBaseEnter();
    void DataBaseExit();
    void DBLookupComboBox1Exit();
    void Edit3Exit();
    // F3 in Edit2 or b_cliente: the customers (or representatives) by word search.
    void b_clienteClick();
    // F3 in Edit3 or b_tipobaixa: the receivable settlement types the user may use.
    void b_tipobaixaClick();
    void b_detalhesClick();
    void PageControl1Change();
    // "&Baixar": checks the type and the staged titles' collection species against it, reads the
    // financial parameters and stages the titles (the current one for D, F and N; the marked
    // ones, or the current one, for B, C and V) in the session's staging, in one statement.
    void b_baixarClick();
    // The keys of the titles "&Baixar" stages, in the list's order.
    QList<double> TitulosEscolhidos() const;

    platform::Query* Q_Titulo_Aberto = nullptr;
    platform::Query* Q_Local = nullptr;
    platform::Query* Q_Empresa = nullptr;
    platform::DataSource* DS_Titulo_Aberto = nullptr;
    // The staged titles of this session (work_recebimento with their titles and the account
    // numbers), cached, written through Upd_Recebimento_Titulo; a post derives the account codes.
    platform::Query* Q_Recebimento_Titulo = nullptr;
    platform::DataSource* DS_Recebimento_Titulo = nullptr;
    platform::UpdateSql* Upd_Recebimento_Titulo = nullptr;
    void AbreStaging();
    // The staging dataset's text over a posted settlement row instead (the settled tab's
    // "&Modifica"): the same columns and account-number joins over `tabela` aliased
    // work_recebimento, filtered by `condicao`. The dataset keeps it until "&Baixar" calls
    // RestauraStaging, which puts back the staging's text and update object.
    static QString SqlRegistroLiquidacao(const QString& tabela, const QString& condicao);
    void RestauraStaging();

    QComboBox* DBLookupComboBox1 = nullptr; // "&Local"
    QComboBox* DBLookupComboBox3 = nullptr; // "&Empresa"
    QDateEdit* DataBase = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* b_cliente = nullptr;
    QLabel* Label2 = nullptr;
    QSpinBox* Edit_Mes = nullptr;
    QLabel* Label_Mes = nullptr;
    QDateEdit* DateEdit1 = nullptr;
    QDateEdit* DateEdit2 = nullptr;
    QPushButton* b_executa = nullptr;
    QWidget* Panel1 = nullptr;            // the criteria panel, owner of its pop-up's keys
    QAction* InsereTitulos1 = nullptr;    // Insert
    QAction* ExecutaConsulta2 = nullptr;  // F9
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QPushButton* b_tipobaixa = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* b_baixar = nullptr;
    platform::DBGrid* DBGrid3 = nullptr;
    QPushButton* b_detalhes = nullptr;
    AbaTitulosLiquidados* Liquidados = nullptr; // the second tab, "Títulos Liquidados"

protected:
    void FormShow() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void carregaEmpresas(QComboBox* combo, platform::Query& lista);
    void abreLista(const QString& condicoes);
    void adicionaTitulo(const QVariant& chave);
    void mostraCriterio();
    void atualizaDetalhes();
};

} // namespace tulva::receivables::liquidacao
