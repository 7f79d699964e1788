// The entry-note console's rules: row colours, manifest-history buttons, the search bar and the tab change.
#include "entry_notes/list/RegrasConsoleEntrada.h"

namespace tulva::entry_notes::list {

CaixaSituacaoNota CaixaDaSituacao(const QString& situacao)
{
    using C = CaixaSituacaoNota;
    if (situacao == u"O") return C::AgAnalise;
    if (situacao == u"L") return C::Analisado;
    return CaixaDaSituacaoExportacao(situacao);
}

CaixaSituacaoNota CaixaDaSituacaoExportacao(const QString& situacao)
{
    using C = CaixaSituacaoNota;
    if (situacao == u"D") return C::Divergentes;
    if (situacao == u"A") return C::Abertas;
    if (situacao == u"F") return C::Fechadas;
    if (situacao == u"V") return C::Advertencias;
    if (situacao == u"C") return C::Canceladas;
    if (situacao == u"R") return C::Denegadas;
    return C::Nenhuma;
}

EstiloImportacao EstiloLinhaImportacao(const LinhaImportacao& l)
{
    using L = LegendaImportacao;
    if (l.situacao.toUpper() != u"AUTORIZADA") return {true, L::Nenhuma};
    const bool naoCadastrado = l.cadastrado == u"Não";
    const bool semXml = l.xml == u"Não";
    const bool confirmada = l.confirmacao == u"S";
    const bool naoConfirmada = l.confirmacao == u"N";
    const QString& e = l.evento;
    if (l.mde == u"Não" && semXml && naoCadastrado && naoConfirmada) return {false, L::Pendente};
    if (l.mde == u"Sim" && semXml && naoCadastrado && (e == u"2" || e == u"CC") && confirmada) return {false, L::Manifestado};
    if (l.mde == u"Sim/Confirmado" && semXml && naoCadastrado && (e == u"1" || e == u"CO") && confirmada)
        return {false, L::ManifestadoConfirmado};
    if (l.mde == u"Sim" && semXml && naoCadastrado && (e == u"3" || e == u"4" || e == u"DO" || e == u"OR") && confirmada)
        return {false, L::Desconhecimento};
    const bool manifestado = l.mde == u"Sim" || l.mde == u"Sim/Confirmado";
    if (manifestado && l.xml == u"Sim" && naoCadastrado && confirmada) return {false, L::XmlBaixado};
    if (manifestado && naoConfirmada) return {false, L::Pendente};
    return {false, L::Nenhuma};
}

bool HistoricoNaNota(const QString& importadaD, const QString& mde) { return importadaD == u"Sim" || mde == u"Sim/Confirmado"; }

bool HistoricoNoDocumento(const QString& mde) { return mde == u"Sim" || mde == u"Sim/Confirmado"; }

BarraPesquisa BarraDoCampo(int campo)
{
    BarraPesquisa b;
    b.emitenteVisivel = campo == CodigoEmitente;
    b.larguraTexto = b.emitenteVisivel ? 50 : 280;
    b.operador = campo == NomeEmitente ? QStringLiteral("Contendo") : QStringLiteral("=");
    return b;
}

bool FiltrosHabilitados(int campo, const QString& texto) { return !BuscaPorChave(campo, texto); }

bool PesquisaAoMudarAba(AbaConsole aba, bool importacaoVazia) { return aba != AbaConsole::ImportacaoXML || importacaoVazia; }

} // namespace tulva::entry_notes::list
