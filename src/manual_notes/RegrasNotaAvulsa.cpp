// The manual-note list's rules as data to data: its situations and the row rule.
#include "manual_notes/RegrasNotaAvulsa.h"

namespace tulva::manual_notes {

const std::array<SituacaoLista, 6>& SituacoesLista()
{
    // Position is part of the contract, since CaixaDaSituacao returns an index into this table.
    // The first and third columns reuse letters with other meanings: "D" is Divergente as codigo
    // but Abertas as codigoTela.
    static const std::array<SituacaoLista, 6> situacoes = {{
        {"P", "CkbAbertas", "D", "* Abertas", true},
        {"D", "CkbDivergentes", "I", "* Divergente", true},
        {"G", "CkbEmEmissao", "E", "* Em Emissão", true},
        {"I", "CkbEmitidas", "A", "* Emitida", false},
        {"C", "CkbCanceladas", "C", "* Cancelada", false},
        {"R", "CkbDenegadas", "R", "* Denegada", false},
    }};
    return situacoes;
}

int CaixaDaSituacao(const QString& situacaoNota)
{
    const auto& s = SituacoesLista();
    // "C" is skipped here and reaches the fixed index below, as unknown codes do: "G" gives 2, "X"
    // gives 4. Reordering the table means changing that 4.
    for (int i = 0; i < int(s.size()); ++i)
        if (situacaoNota == QLatin1String(s[i].codigo) && situacaoNota != u"C") return i;
    return 4; // Cancelada
}

BotoesNota RegraLinhaNota(const QString& situacao, int notaManual, bool semDireitoExcluir)
{
    BotoesNota b;
    if (situacao == u"I") {
        b.exclui = notaManual == 1;
    } else if (situacao == u"C" || situacao == u"R") {
        b.altera = false;
        b.exclui = false;
    }
    // Applied last because it can only take deletion away, whatever the situation granted.
    if (semDireitoExcluir) b.exclui = false;
    return b;
}

} // namespace tulva::manual_notes
