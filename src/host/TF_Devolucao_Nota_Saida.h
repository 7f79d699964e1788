#pragma once

#include "layouts/base/ContratoImpressaoHost.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;

namespace tulva::platform {
class DBGrid;
class DataSource;
class Database;
class Query;
}

namespace tulva::host {

// Finds a return-note layout export of the loaded library by name (nullptr when it has none).
using BuscaExportDevolucao = std::function<layouts::ExportImpressaoNotaDevolucao(const QString& nome)>;

// "Devoluções Notas Saída", the host's returns screen as the stand-in host has it: the customers'
// returns (Q_Devolucao) with their entry notes, marked in the grid; the rural property the print
// takes (ED_Propriedade, empty: none); "&Imprimir" writes the marked returns under key 0 of
// TULVA.CLAUSULA_IN in the host's session and calls the return-note layout the installation
// names (the setting devolucoes/imprime_nota_devolucao) with the screen and the host's printer
// (layouts/base/ContratoImpressaoHost.h is the whole contract), then reads the returns again.
class TF_Devolucao_Nota_Saida : public QDialog, public layouts::TelaDevolucoesHost {
    Q_OBJECT
public:
    TF_Devolucao_Nota_Saida(platform::Database& banco, BuscaExportDevolucao busca, layouts::ImpressoraHost& impressora,
                            QWidget* parent = nullptr);
    ~TF_Devolucao_Nota_Saida() override;

    platform::Query* Q_Devolucao = nullptr;
    platform::DataSource* DS_Devolucao = nullptr;
    platform::DBGrid* DBGrid1 = nullptr;
    QLineEdit* ED_Propriedade = nullptr;
    QPushButton* B_Imprimir = nullptr;
    QPushButton* B_Sair = nullptr;

    void B_ImprimirClick();

    QWidget* janela() const override { return const_cast<TF_Devolucao_Nota_Saida*>(this); }
    double propriedadeRural() const override;
    double devolucaoAtual() const override;
    bool confirmaImpressao() override;

private:
    platform::Database& banco_;
    BuscaExportDevolucao busca_;
    layouts::ImpressoraHost& impressora_;
};

} // namespace tulva::host
