#pragma once
// The taxes tab's summary per CFOP as functions from data to data: the CFOP typed in its box
// against the note's pair of states, the lookup's restriction and the processing command's state.
#include <QString>

#include <optional>

namespace tulva::entry_notes::detail {

// The box's text as a CFOP code; nullopt when it is no number.
std::optional<double> CodigoCfop(const QString& texto);
// "Processar" acts on the box's CFOP: neither empty nor "0".
bool ProcessarHabilitado(const QString& texto);

// The CFOP as TULVA_MAT.NATUREZA_OPERACAO holds it.
struct NaturezaCfop {
    QString tipo; // TIPO_NATUREZA: "DE" in-state, "FE" out-of-state, "EI" export/import
    QString nome;
};
struct ContextoCfop {
    bool notaFrete = false;  // EH_FRETE not 0: the state rules do not apply
    int paisEmpresa = 0;     // CODIGO_PAIS_EMPRESA: 5860 applies none either
    QString ufEmpresa;       // the note's UF_EMPRESA
    QString ufParticipante;  // its UF_CLIENTE_FORNECEDOR ("EX" abroad)
};
enum class RecusaCfop { Nenhuma, Inexistente, DentroEstado, ExportacaoImportacao, ForaEstado };
struct DecisaoCfop {
    RecusaCfop recusa = RecusaCfop::Nenhuma;
    QString mensagem;
};
// The first rule the CFOP breaks (a CFOP not found, or not a number, is "CFOP inexistente !").
DecisaoCfop RegraCfop(const std::optional<NaturezaCfop>& natureza, const ContextoCfop& c);
// The kind of CFOP the lookup lists for the note: empty for a freight note (every entry CFOP),
// else "DE", "EI" or "FE" by the pair of states.
QString TipoNaturezaDaNota(const ContextoCfop& c);

inline const QString kInformeNatureza = QStringLiteral("Informe a Natureza de Operação!");

} // namespace tulva::entry_notes::detail
