#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace tulva::entry_notes::detail {

// The document model's exit (`DBEdtModeloDocumentoExit`) as data: from the typed code, the model
// row found for it, the code of the last exit and the form's state, the note's new values and what
// the window does next.
struct EntradaModelo {
    QString codigo;                   // the typed code, trimmed
    std::optional<QVariantMap> modelo; // DESCRICAO, ID_MODELO_DOCUMENTO_EFD of the code; nullopt: none
    QString modeloAnterior;           // v_codigo_modelo_documento_old
    int nfeEstorno = 0;               // the category is an NF-e reversal
    bool abaTransporteVisivel = false;
};
struct SaidaModelo {
    QVariantMap escritas;
    bool recusa = false;              // "Modelo do Documento inválido ou não cadastrado!", focus back
    bool exibeDadosEnergia = false;
    std::optional<bool> abaTransporte; // the transport tab shown or hidden
    bool aplicaTransporteCategoria = false; // the category's transport defaults again
    bool exibePageControlInferior = false;
    bool atualizaTransportadora = false;
    std::optional<QString> modeloAnterior; // the new v_codigo_modelo_documento_old
    bool verificaChave = true;        // ExibeChaveAcesso and the SEFAZ panel run
    bool zeraErroSefaz = false;       // a model other than "55": the key's SEFAZ result back to "N"
};
SaidaModelo RegraModelo(const EntradaModelo& e);

// The series typed under a model with a series format: the text to format with the model's format
// (LTRIM(TO_CHAR(TO_NUMBER(series), format)), done by the database), nothing to do, or the
// refusal of a series that is not a number, before any statement runs.
struct SaidaSerie {
    bool formata = false;
    std::optional<QString> recusa;
};
SaidaSerie RegraSerie(const QString& serie, const QVariant& formatoSerie);

// The energy tab and its defaults (`ExibeDadosEnergia`): the tab only for models "06", "28",
// "29" and "66"; any other model holds connection type and voltage group 0; the company's
// defaults only where the note holds none (0 or Null) and only a default above 0.
struct SaidaEnergia {
    bool aba = false;
    QVariantMap escritas;
};
SaidaEnergia RegraEnergia(const QString& modelo, const QVariant& tipoLigacao, const QVariant& grupoTensao,
                          const std::optional<std::pair<QVariant, QVariant>>& padraoEmpresa);

// The access key is typed only for an electronic model (ELETRONICO 1) of a document the company
// does not issue itself (IMPRIME_NOTA 0).
bool ChaveAcessoHabilitada(const QVariant& imprimeNota, const QVariant& eletronico);

} // namespace tulva::entry_notes::detail
