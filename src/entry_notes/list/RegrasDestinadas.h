#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace tulva::entry_notes::list {

// The destined documents' commands as data to data: the marked rows, the manifest event sent, the
// answer's lines, the download's state and its line.

// The colours of the destined documents' result log.
enum class CorResultado { Preto, Azul, Vermelho, Verde, Roxo };
QColor CorDoResultado(CorResultado cor);
struct LinhaResultado {
    QString texto;
    CorResultado cor = CorResultado::Preto;
    bool operator==(const LinhaResultado&) const = default;
};

// A marked row as the commands read it.
struct LinhaMarcada {
    QString chave;
    QString especie;   // "NFE" or "CTE"
    QString situacao;  // "AUTORIZADA" for a usable document
    QString invalido;  // arquivo_xml_invalido
};

// The one kind of the marked rows, checked over every one of them before anything is sent: rows
// of two kinds are refused with the mixed-selection text (empty `recusa` when accepted).
struct EspecieSelecao {
    QString especie;
    QString recusa;
};
EspecieSelecao EspecieDaSelecao(const QList<LinhaMarcada>& marcadas);
QString TextoEspeciesMisturadas();

// 1 to 50 keys a command; otherwise its refusal (empty when accepted).
QString RecusaQuantidadeChaves(qsizetype chaves);

// The dialog's events, in the order of its list; for an NF-e the last one ("Desacordo") is left out.
QStringList EventosManifesto();
inline constexpr int kEventoDesacordo = 4;
// The manifest type the package receives for the chosen event: 0 "2", 1 "1", 2 "3", 3 "4",
// "Desacordo" "1" (told apart by the kind "CTE"); an index outside the list none (empty).
QString TipoManifesto(int evento);
// The justification sent: always for a CT-e, for an NF-e only with "Desconhecimento" and
// "Operação não realizada".
QString JustificativaEnviada(const QString& especie, int evento, const QString& texto);

// The lines of a key's manifest answer, each test on its own: "AUTORIZADA" followed by the
// delimiter (or a comma) in green, "Duplicidade de evento" in green, "REJEITADA" and "EXCEPTION"
// the answer itself in red. An answer that none of them matches is written as it came, in red, so
// that no key goes unreported.
QList<LinhaResultado> LinhasDoRetorno(const QString& retorno, const QString& delimitador);

// A key's download state as read back (every value empty when the key has no XML row yet).
struct EstadoDownload {
    QString xmlDownload;
    QString xmlExportado;
    QString invalido;
    QString retorno;  // the key's latest manifest answer
};
// The marked rows whose XML the download asks for: those whose situation reads "AUTORIZADA".
QList<LinhaMarcada> MarcadasParaDownload(const QList<LinhaMarcada>& marcadas);
// Whether the XML is requested: not when already exported or flagged invalid.
bool SolicitaDownload(const EstadoDownload& estado);
QString TextoSolicitacaoDownload(const QString& chave);
// The state's line, and whether the key counts as received.
struct ResultadoDownload {
    LinhaResultado linha;
    bool recebido = false;
};
ResultadoDownload ResultadoDoDownload(const EstadoDownload& estado);
QString TextoAlgumRecebido();

} // namespace tulva::entry_notes::list
