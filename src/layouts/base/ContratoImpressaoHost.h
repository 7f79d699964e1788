#pragma once

// The host's matrix printer as the layouts it calls with one see it: the one header both sides
// compile. The host and the library each carry their own copy of the platform classes, so no
// printer object crosses: the host hands an ImpressoraHost, whose answer is plain values, and
// each call prints on a printer of the library's made from them (ImpressoraDoHost.h). What a
// layout sets (its page geometry, the printer dialog's answers) stays the library's printer's;
// what a layout leaves alone is the host's.
#include <QString>

class QWidget;

namespace tulva::layouts {

// The settings of the host's printer when the call begins.
struct ConfiguracaoImpressoraHost {
    int linhas = 66;               // lines of the page (TamanhoQteLinhas)
    int colunas = 80;              // columns (TamanhoQteColunas)
    int linhasPorPolegada = 6;     // 6 or 8 (TamanhoQteLPP)
    int caracteresPorPolegada = 10; // the default font: 5, 10, 12, 15, 17 or 20 (FonteTamanhoPadrao)
    bool gerenciador = true;       // through the print manager (UsaGerenciadorImpr)
    QString porta = QStringLiteral("LPT1"); // where the job goes (PortaComunicacao)
    int copias = 1;
    bool previa = false;           // shown in the preview instead of printed (OpcoesPreview.Preview)
};

class ImpressoraHost {
public:
    virtual ConfiguracaoImpressoraHost configuracao() const = 0;

protected:
    ~ImpressoraHost() = default;
};

// A manual-note layout's export (kind ImpressaoNotaAvulsa): ex_<name>(its first argument; the
// ImpressoraHost* to print on). The service note is handed the manual-note browser form itself (a
// QWidget*), the caller having written the chosen notes under key 3 of TULVA.CLAUSULA_IN; the
// manual-note layouts (layouts/manual_notes/) an owner they do not use (null allowed), the notes
// under key 0. It returns when the notes were printed (or the dialog was not confirmed: nothing
// printed or written), and raises otherwise: a std::exception whose text is the failure, or
// "Operação abortada", the silent abort (platform::Abort), once the user was told why or a layout
// handed the run over to another.
using ExportImpressaoNotaAvulsa = void (*)(void* formulario, void* impressora);

// The host's returns screen ("Devoluções Notas Saída") as the return-note layouts it calls see it:
// the window, the rural property it holds for the print (0 without one), the current return of
// its Q_Devolucao (ID_DEVOLUCAO_CLIENTE, 0 without one) and its printer dialog (PrintDialog1).
class TelaDevolucoesHost {
public:
    virtual QWidget* janela() const = 0;
    virtual double propriedadeRural() const = 0;
    virtual double devolucaoAtual() const = 0;
    // PrintDialog1.Execute: true when the user confirmed it.
    virtual bool confirmaImpressao() = 0;

protected:
    ~TelaDevolucoesHost() = default;
};

// A return-note layout's export (kind ImpressaoNotaDevolucao): ex_<name>(the TelaDevolucoesHost*;
// the ImpressoraHost* to print on), the caller having written the returns to print
// (ID_DEVOLUCAO_CLIENTE) under key 0 of TULVA.CLAUSULA_IN. It returns when the returns were
// printed, and raises otherwise: a std::exception whose text is the failure, or "Operação
// abortada", the silent abort (platform::Abort), once the user was told why or the layout handed
// the call over to another.
using ExportImpressaoNotaDevolucao = void (*)(void* tela, void* impressora);

} // namespace tulva::layouts
