#pragma once

#include "frame/TF_EntryGrid2.h"

#include <QPointer>

#include <memory>

class QComboBox;

namespace tulva::platform {
class Connection;
class Query;
}

namespace tulva::orders::prices {

class TF_LiberacaoPrecoDetalhe;

// "Liberação de Preço": the price releases (TULVA_VEN.LIBERACAO_PRECO) of one company, newest
// first, with the company selector (the companies the user may work with), "&Novo", "&Altera",
// "&Exclui" through the detail window and the button "Planilha de Liberação" (the release sheet).
// A new row takes its key, the company, the server's date and the session's user, and under
// calculo_faturamento "METODO_C" the header of the company's newest release; its post runs the
// posting steps (PostaLiberacao). Insert and update write USUARIO as the session's user.
//
// The order detail creates it hidden and drives it without showing it: SelecionaEmpresa and
// B_LocalizaClick list a company's releases, LocalizaLiberacao finds one, NovaLiberacao and
// AlteraLiberacao open the detail window modally. The detail window is created with the list and
// goes with it.
class TF_LiberacaoPreco : public frame::TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_LiberacaoPreco(QWidget* parent = nullptr);
    ~TF_LiberacaoPreco() override;

    platform::Query* Q_Empresa = nullptr;
    platform::Query* Q_Parametros = nullptr;
    QWidget* Panel1 = nullptr;
    QComboBox* DBLookupComboBox1 = nullptr; // "Empresa"
    QPushButton* SpeedButton1 = nullptr;    // "Planilha de Liberação"

    TF_LiberacaoPrecoDetalhe& detalhe() const { return *detalhe_; }

    double EmpresaSelecionada() const;
    void SelecionaEmpresa(double empresa);
    // tabela_preco_descentralizada of the selected company.
    int TabelaPrecoDescentralizada() const;
    bool LocalizaLiberacao(double idLiberacao);
    // The detail window on a new row, or on the current one; modal, returns once it closed.
    void NovaLiberacao();
    void AlteraLiberacao();

    void B_LocalizaClick() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void SpeedButton1Click();

protected:
    void FormShow() override;
    void MainTableAfterOpen() override;

private:
    platform::Connection& banco() const;
    void MainTableAfterInsert();
    void MainTableBeforePost();
    void carregaParametros();

    std::unique_ptr<TF_LiberacaoPrecoDetalhe> detalhe_;
};

// The list's global reference, while one exists.
extern QPointer<TF_LiberacaoPreco> F_LiberacaoPreco;

} // namespace tulva::orders::prices
