#pragma once
// The Multi CTe window's rules as functions over data, apart from the window and the database:
// the situation letters and load states it shows, its button states, the note selection, the
// checks before a send, which notes a send sends and which of them closes the load, the vehicle
// rule and the three parties of a load request.
#include "tms_client/Partes.h"

#include <QString>
#include <QVector>

#include <optional>

namespace tulva::integrations::tms_console {

// A CT-e's situation letter as the grid shows it ("A" "Autorizada" ...); empty for any other.
QString DescricaoSituacaoCTe(const QString& letra);
// An MDF-e's situation letter as the header shows it; "Não Emitido" for any other or none.
QString DescricaoSituacaoMDFe(const QString& letra);
// The platform's load state by its value name ("AgNFe" "Aguardando NFe" ...); "Aguardando Envio"
// for any other name or none.
QString DescricaoSituacaoCarga(const QString& nome);

// What the refresh sets on the buttons.
struct EstadoBotoes {
    QString legendaEnvio;  // "Envia" or "Reenvia"
    bool resolve = false;  // "Resolve" and "Cancela"
    bool cancela = false;
    bool cte = false;      // the CT-e's "Visualizar" and "Imprimir"
    bool mdfe = false;     // the MDF-e's
};
// situacaoCarga: SITUACAO_CARGA_MULTICTE of the header; cteSituacao: CTE_SITUACAO of the current
// note, none when the notes query has no row; mdfeSituacao: MDFE_SITUACAO of the header.
EstadoBotoes RegraBotoes(const QString& situacaoCarga, const std::optional<QString>& cteSituacao,
                         const QString& mdfeSituacao);

// One row of the notes grid as the selection sees it.
struct NotaSelecao {
    qint64 idNotaFiscal = 0;
    QString situacao;  // the note's letter
    int sel = 0;       // the tick box
};
// SEL as the notes query gives it: ticked for notes in "P" or "D".
int SelPadrao(const QString& situacao);
// The question "Selecionar Todos" asks before ticking more than 50 notes.
inline const char* const kPerguntaCinquenta = "Deseja selecionar apenas as 50 primeiras NFe´s ?";
bool PerguntaCinquenta(int quantidade, int valor);
// "Selecionar Todos" (valor 1) and "Desmarcar Todos" (0) over the reopened grid, whose ticks are
// the query's defaults: with apenasCinquenta (the question answered Yes) only the first 50 rows
// are set and every "A" or "T" note beyond them is unticked, the others keep their default.
void MarcaTodos(QVector<NotaSelecao>& notas, int valor, bool apenasCinquenta);
// "Inverter Seleção": every tick turned over, in place.
void InverteSelecao(QVector<NotaSelecao>& notas);
int QuantidadeSelecionados(const QVector<NotaSelecao>& notas);

// The console's API settings as the check reads them (Q_DadosAPI).
struct DadosApi {
    double idIntegracaoApi = 0;  // ID_INTEGRACAO_API_MULTI_CTE
    double codigoFilial = 0;     // CODIGO_FILIAL_INTEG_MULTI_CTE
    QString nome;                // the API's NOME
    QString token;
};
// The first failing setting's message, none when the API may be called.
std::optional<QString> ValidaConfiguracaoAPI(const DadosApi& dados);
// A note as the situation check reads it: its letter and SITUACAO_NOTA.
struct NotaSituacao {
    QString situacao;
    QString descricao;
};
// The message for the first note in "P", "V", "I" or "D", none when every note may go.
std::optional<QString> ValidaSituacaoNFe(const QVector<NotaSituacao>& notas);

// A note as the send walks them: its letter and whether its order is integrated already.
struct NotaEnvio {
    QString situacao;
    bool integrado = false;  // INTEGRADO 1
};
struct EnvioNota {
    int indice = 0;       // the note's row
    bool ultima = false;  // FecharCargaAutomaticamente
};
// The notes a send sends, in the grid's order: those in "A" or "T" not integrated yet, or all of
// them in "A" or "T" on a resend. Only the last one sent closes the load: counting down from the
// query's not-integrated total closed it on the wrong note (or none) once a note was skipped as
// integrated or a cancelled one was among them.
QVector<EnvioNota> NotasAEnviar(const QVector<NotaEnvio>& notas, bool reenvio);

// A vehicle row of Q_Veiculo, and what the request's Veiculo and ModeloVeicular carry.
struct Modelo {
    QString codigo;     // CodigoIntegracao
    QString descricao;
    int tipo = 0;       // TipoModeloVeicular: 4 Tracao, 3 Reboque
};
struct VeiculoCarga {
    int ordem = 0;      // 1 the tractor, 2 and 3 its trailers
    QString placa;
    Modelo modelo;
    int tipoVeiculo = 0, tipoRodado = 0, tipoCarroceria = 0;
    QString rntrc, renavam, uf;
    qint32 capacidadeKg = 0;
};
struct Conjunto {
    VeiculoCarga tracao;            // with the model of its last trailer, when it has trailers
    QVector<VeiculoCarga> reboques; // in ORDEM order
    QString modeloVeicular;         // the request's ModeloVeicular: only the tractor's model code
};
// The vehicle rule over the rows in ORDEM order: none when the load has no tractor, also when it
// has trailers (their model is copied into no tractor and nothing is sent).
std::optional<Conjunto> RegraVeiculo(const QVector<VeiculoCarga>& linhas);

// A party of the request (addressee or shipper) as the send fills tms::Pessoa.
struct PessoaCarga {
    QString cpfCnpj, razaoSocial, nomeFantasia, rgie, cartaoCiot;
    qint32 codigoAtividade = 0;
    tms::TipoPessoa tipo = tms::TipoPessoa::Fisica;
    bool clienteExterior = false;
    bool atualizarEndereco = false;  // set for the shipper only
    bool temFantasia = false;
    struct {
        QString logradouro, numero, bairro, cep, inscricaoEstadual, municipio;
        qint32 ibge = 0;
    } endereco;
};
// The addressee's columns of the note (Q_NotasFiscais) and the shipper's of the company
// (Q_Remetente), and the carrier's (Q_Transportadora).
struct ColunasParte {
    QString cnpjCpf, nome, nomeFantasia, inscricaoEstadual, tipo, logradouro, numero, bairro, cep,
        municipio, rntrc, cartaoCiot;
    qint32 ibge = 0, codigoAtividade = 0;
    int liberacaoPagamento = 0;
};
// Addressee: "F" Fisica, "J" Juridica, any other letter (abroad, also an empty type) Juridica and
// abroad.
PessoaCarga MontaDestinatario(const ColunasParte& c);
// Shipper: Juridica when TIPO_PESSOA starts with "J", else (also empty) Fisica; its address kept
// up to date on the platform.
PessoaCarga MontaRemetente(const ColunasParte& c);
struct EmpresaCarga {
    QString cnpj, razaoSocial, nomeFantasia, rntrc;
    bool liberacaoAutomatica = false;  // LIBERACAO_PAGAMENTO 1
    decltype(PessoaCarga::endereco) endereco;
};
EmpresaCarga MontaTransportadora(const ColunasParte& c);

} // namespace tulva::integrations::tms_console
