// The library's printer made from the host's printer's settings.
#include "layouts/base/ImpressoraDoHost.h"

#include "platform/Error.h"
#include "platform/printing/MatrixPrinter.h"

#include <algorithm>

namespace tulva::layouts {

// Turns the settings struct of a host printer into a MatrixPrinter and hands that printer to a
// print routine. NaImpressoraDoHost checks the pointer, creates the printer as a local, lets
// AplicaConfiguracaoHost fill it and then calls the routine, so a refused setting throws before
// the routine has run.
void AplicaConfiguracaoHost(platform::MatrixPrinter& impressora, const ConfiguracaoImpressoraHost& c)
{
    using platform::Pitch;
    platform::LinesPerInch lpp;
    // Both switches come before the first assignment, so a refused value leaves the caller's
    // printer unchanged.
    switch (c.linhasPorPolegada) {
    case 6: lpp = platform::LinesPerInch::Seis; break;
    case 8: lpp = platform::LinesPerInch::Oito; break;
    default:
        throw platform::Error(QStringLiteral("A impressora do programa tem %1 linhas por polegada; a impressão aceita 6 ou 8.")
                                  .arg(c.linhasPorPolegada));
    }
    Pitch fonte;
    switch (c.caracteresPorPolegada) {
    case 5: fonte = Pitch::S05cpp; break;
    case 10: fonte = Pitch::S10cpp; break;
    case 12: fonte = Pitch::S12cpp; break;
    case 15: fonte = Pitch::S15cpp; break;
    case 17: fonte = Pitch::S17cpp; break;
    case 20: fonte = Pitch::S20cpp; break;
    default:
        throw platform::Error(QStringLiteral("A impressora do programa tem %1 caracteres por polegada; a impressão aceita 5, 10, 12, 15, 17 ou 20.")
                                  .arg(c.caracteresPorPolegada));
    }
    impressora.TamanhoQteLinhas = c.linhas;
    impressora.TamanhoQteColunas = c.colunas;
    impressora.TamanhoQteLPP = lpp;
    impressora.FonteTamanhoPadrao = fonte;
    impressora.UsaGerenciadorImpr = c.gerenciador;
    impressora.PortaComunicacao = c.porta;
    // Zero or a negative count becomes 1; 3 stays 3.
    impressora.NumerodeCopias = std::max(1, c.copias);
    impressora.OpcoesPreview.Preview = c.previa;
}

void NaImpressoraDoHost(void* impressora, const QString& semImpressora,
                        const std::function<void(platform::MatrixPrinter&)>& rotina)
{
    if (!impressora) throw platform::Error(semImpressora);
    platform::MatrixPrinter daBiblioteca;
    // The cast checks nothing at run time: the caller must pass a pointer made from an
    // ImpressoraHost*.
    AplicaConfiguracaoHost(daBiblioteca, static_cast<ImpressoraHost*>(impressora)->configuracao());
    // The printer is destroyed on return, so the routine must not keep a reference to it.
    rotina(daBiblioteca);
}

} // namespace tulva::layouts
