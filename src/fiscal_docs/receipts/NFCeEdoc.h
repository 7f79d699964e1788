#pragma once

// The point-of-sale receipt's public operations at the emission server: the parameters, the
// NFC-e send (or the receipt sent as NF-e), the consult, the SEFAZ reply store, the receipt's
// operation log, the service status, printing, preview and e-mail, the server's mode and the
// PDVs' emission type with its log. A point-of-sale caller runs setarParametrosEDocNFCe first.
// Every state change of a receipt is one transaction committed at once on the point-of-sale
// connection; progress goes to the caller's optional memo (the "fita").

#include "fiscal_docs/console/ClienteEdoc.h"
#include "fiscal_docs/console/ModosEmissao.h"
#include "fiscal_docs/receipts/LeiturasNFCe.h"
#include "platform/Connection.h"
#include "platform/Database.h"

#include <QComboBox>
#include <QDateTime>
#include <QPointer>
#include <QTextEdit>

#include <memory>

namespace tulva::fiscal_docs::receipts {

using console::TFormaEmissao;

enum class TTipoConexao { tcBDE, tcDBE };
enum class TOrigemEnvio_Log { oePDV, oeGerenciadoreDOC, oeThreadEnvio };

class NFCeEdoc {
public:
    // `dataBase` is the library's connection (tcBDE); `pdv` the point-of-sale connection (tcDBE).
    // Without one, the point-of-sale connection is opened on first use from the deployed
    // collection settings (frame::ConfiguraConexaoCobranca) and kept for the object's life.
    explicit NFCeEdoc(platform::Connection& dataBase, platform::Connection* pdv = nullptr);
    ~NFCeEdoc();

    // Reads the company's (and PDV's, 0 any) settings on the chosen connection, checks host,
    // port, group, user, password and delimiter in that order and configures the client. A
    // missing row or a failed check forgets the previous company's login and raises.
    void setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                 TOrigemEnvio_Log Origem_Envio_log);

    bool EnviarNFCe(double idCupom, QTextEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                    TTipoEnvioNFCe TipoEnvio);
    TRetornoManager ConsultarNFCe(double id_Cupom, const QString& chave_Acesso, QTextEdit* mmFita, TTipoEnvioNFCe TipoEnvio);
    void GravarXMLRetornoSefaz(const QString& XMLEnvio_RetornadoSEFAZ, const QString& RetornoSEFAZ, double id_cupom);
    void RegistrarLogNFCe(const QString& Ocorrencia, QTextEdit* mmFita, double idCupom);
    TStatusNFCe ConsultarStatusNFCe(QTextEdit* mmFita);
    bool verificarManagerAtivoNFCe();
    double GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio);
    // The point-of-sale server's date and time: fDataServidor raises "Erro ao buscar a Data
    // Servidor" on any failure, ServerDate lets the failure through.
    QDateTime fDataServidor();
    QDateTime ServerDate();

    // Printing: the server's reply for the branches that return one. A document address is
    // fetched only from the configured server and kept in the user's private folder.
    QString ImprimirNFe_NFCeManagerEdoc(double ID_CUPOM, const QString& chave_acesso, TTipoEnvioNFCe TipoEnvio,
                                        const QString& TipoImpressao);
    void ImprimirNFCe(const QString& chave_acesso, QTextEdit* mmFita);
    void PreviewNFCe(const QString& chave_acesso, QTextEdit* mmFita);
    void EnviarEmailNFCe(double idCupom, const QString& Emails, const QString& Chave_Acesso, QTextEdit* mmFita,
                         TTipoEnvioNFCe TipoEnvio);
    void CarregarMotivosContingenciaNFCe(QComboBox* Combo);
    QString ConsultaFormaEmissaoNFCE();
    QString ConsultaFormaEmissaoNFE();
    void SetarModoManagerNFCe(const QString& modo);
    void AtualizarTipoEmissaoPDVs(const QString& TipoEmissao, TTipoConexao TipoConexao, double Codigo_Empresa,
                                  const QString& Motivo_Contingencia, const QDateTime& Data_Contingencia);
    void InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                               const QString& Motivo, const QString& Usuario, const QString& ContingenciaForma,
                               TTipoConexao TipoConexao);

    bool exceptionStandBy() const { return exceptionStandBy_; }
    const console::ClienteEdoc& cliente() const { return cliente_; }

    // The parameter row the last setarParametrosEDocNFCe read (Q_Parametros_NFCe_DBE on the
    // point-of-sale connection; on the library's connection only the server's settings and the
    // CNPJ). The password stays with the client. The PDV's contingency type is 9 when it has none
    // (or 0), its reason "Contingência OFFLINE configurada automaticamente pelo sistema".
    struct Parametros {
        QString cnpj, grupo, usuario, host, porta, delimitador;
        QString serieScan, motivosContingencia, versaoXmlNfce, versaoXml, impressorasEdoc;
        QString impressora;     // the PDV's NFCE_IMPRESSORA
        QString formaImpressao; // the PDV's FORMA_IMPRESSAO (E, L, P)
        QString serieNota;      // the PDV's series
        QString serieNfe;       // the sales parameters' series of an NF-e
        QString contingenciaForma;
        int tipoEmissaoContingencia = 9;
        QString contingenciaMotivo;
    };
    const Parametros& parametros() const { return parametros_; }

private:
    friend class ResolucaoNFCe; // the follow-up operations, in a file of their own
    friend class CFeSATEdoc;    // the CF-e SAT operations, in a file of their own
    platform::Connection& pdv();
    platform::Connection& conexao(TTipoConexao tipo) { return tipo == TTipoConexao::tcBDE ? dataBase_ : pdv(); }
    void loga(const QString& texto, QTextEdit* fita, double idCupom, const QColor& cor);
    TRetornoManager transmitir(double idCupom, QTextEdit* fita, const TFormaEmissao& forma, TTipoEnvioNFCe tipo);
    TRetornoManager consultaPorChave(double idCupom, const QString& chave, TTipoEnvioNFCe tipo);
    void lerLinha(const QString& linha, TRetornoManager& retorno, double idCupom);
    // Applies a consult's result to its receipt; a D is discarded at the server first, on the
    // path of the kind the receipt was sent as (its lines in `fita`).
    void atualizarSituacao(const TRetornoManager& r, QTextEdit* fita, TTipoEnvioNFCe tipo);
    void setaSituacao(double idCupom, const QString& situacao, const QString& falha);
    void setaAutorizada(const TRetornoManager& r);
    QString baixaPdf(const QString& endereco, const QString& chave);

    platform::Connection& dataBase_;
    platform::Connection* pdv_;
    std::unique_ptr<platform::Database> pdvProprio_;
    console::ClienteEdoc cliente_;
    TOrigemEnvio_Log origem_ = TOrigemEnvio_Log::oePDV;
    TTipoConexao tipoConexao_ = TTipoConexao::tcDBE;
    Parametros parametros_;
    bool exceptionStandBy_ = false;
};

} // namespace tulva::fiscal_docs::receipts
