// The boleto form: the fields its callers set and the routines of the boleto run on the
// library's connection.
#include "boleto_issuing/TF_eDocImpressaoBoleto.h"

#include "boleto/MensagemBoleto.h"
#include "boleto_issuing/ConsultaBoleto.h"
#include "boleto_issuing/Duplicata.h"
#include "boleto_issuing/FormataInscricao.h"
#include "boleto_issuing/HomologacaoBoleto.h"
#include "boleto_issuing/NotificacaoBoleto.h"
#include "boleto_issuing/NossoNumero.h"
#include "frame/Arquivos.h"
#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "platform/Abort.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QPushButton>

namespace tulva::boleto_issuing {

namespace {

// The printed boleto's form of the tags: exact tags, "R$" before the abatement.
boleto::OpcoesMensagemBoleto OpcoesBoleto(int opcao, int opcaoValor)
{
    return boleto::OpcoesMensagemBoleto{QStringLiteral("R$"), opcao, opcaoValor, true};
}

qint64 Chave(double titulo)
{
    return qRound64(titulo);
}

// The queries read around a title, each with its parameters bound by name.
const char* const kSqlAgenciaBoleto = R"(
SELECT ad.codigo_agencia AS codigo_agencia_default, ad.digito_agencia AS digito_agencia_default,
       cd.numero_conta AS numero_conta_default, cd.digito_conta AS digito_conta_default,
       cd.prefixo_boleto AS prefixo_boleto_default,
       ac.codigo_agencia AS codigo_agencia_correspondente, ac.digito_agencia AS digito_agencia_correspondente,
       cc.numero_conta AS numero_conta_correspondente, cc.digito_conta AS digito_conta_correspondente,
       cc.prefixo_boleto AS prefixo_boleto_correspondente,
       greatest(cd.posto_agencia, cc.posto_agencia) AS posto_agencia
  FROM (SELECT 1) um
  LEFT JOIN tulva_fin.conta_corrente cd ON cd.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN tulva_fin.agencia ad ON ad.sequencial_agencia = cd.sequencial_agencia
  LEFT JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = :SEQ_CONTA_CORRESPONDENTE
  LEFT JOIN tulva_fin.agencia ac ON ac.sequencial_agencia = cc.sequencial_agencia)";

const char* const kSqlParametros = R"(
SELECT valor_minimo_boleto, taxa_adicional, desconto_abatimento_boleto
  FROM tulva_ven.parametros WHERE codigo_empresa = :CODIGO_EMPRESA)";

const char* const kSqlParametrosFinanceiro = R"(
SELECT imprime_comprovante_entrega, caminho_imagens_cobrebemx
  FROM tulva_fin.parametros WHERE codigo_empresa = :CODIGO_EMPRESA)";

// Under METODO_E the assignor of companies 1 and 2 is company 3 and 4.
const char* const kSqlDadosCedente = R"(
SELECT e.razao_social AS cedente, e.cgc, e.endereco, e.cep, e.bairro, e.cidade, e.uf
  FROM tulva_fis.empresa e
 WHERE e.codigo_empresa = CASE WHEN (SELECT c.calculo_faturamento FROM tulva.config_tulva c LIMIT 1) = 'METODO_E'
                                    AND CAST(:EMPRESA AS numeric) IN (1, 2)
                               THEN CAST(:EMPRESA AS numeric) + 2 ELSE CAST(:EMPRESA AS numeric) END)";

const char* const kSqlMetodoFaturamento = "SELECT calculo_faturamento FROM tulva.config_tulva";

const QString kTextoDlls = QStringLiteral(
    "É necessário Registrar as Dlls PDFSplitMerge.DLL e pdfkit.dll! Por favor, contacte o Setor de T.I. ");

// A date of the title query as the tags print it (dd/mm/yyyy). The query gives some dates as
// dates and others already as text in that form (DATA_PROTESTO), which are kept as they are.
QString Data(const QVariant& v)
{
    if (platform::isNull(v)) return QString();
    const QString formato = QStringLiteral("dd/MM/yyyy");
    if (v.typeId() == QMetaType::QString) {
        const QString texto = v.toString().trimmed();
        if (QDate::fromString(texto, formato).isValid()) return texto;
    }
    return v.toDate().toString(formato);
}

} // namespace

TF_eDocImpressaoBoleto::TF_eDocImpressaoBoleto(QWidget* parent) : frame::TFilter(parent)
{
    setObjectName(QStringLiteral("F_eDocImpressaoBoleto"));
    setWindowTitle(QStringLiteral("Detalhe Nota Faturada"));
    for (QPushButton* b : {B_OK, B_Cancela}) {
        EscondeBotao(b);
        b->setEnabled(false);
    }
    b_Sair = AdicionaBotao(QStringLiteral("b_Sair"), QStringLiteral("&Sair"));
    platform::Connect(b_Sair, &QPushButton::clicked, this, [this] { b_SairClick(); });
    frame::IniciaBiblioteca();
    if (!frame::DataModule_Library) throw platform::Error(QStringLiteral("A aplicação hospedeira não criou sua aplicação Qt"));
    auto consulta = [this](const char* nome, const QString& sql) {
        auto* q = new platform::Query(frame::DataModule_Library->Data_Base, this);
        q->setObjectName(QString::fromLatin1(nome));
        q->setSql(sql);
        return q;
    };
    Q_Impressao_Boleto_Laser = consulta("Q_Impressao_Boleto_Laser", SqlBoletoLaser());
    Q_AgenciaBoleto = consulta("Q_AgenciaBoleto", QString::fromUtf8(kSqlAgenciaBoleto));
    Q_Observacao_Banco = consulta("Q_Observacao_Banco", SqlObservacaoBanco());
    Q_Parametros = consulta("Q_Parametros", QString::fromUtf8(kSqlParametros));
    Q_ParametrosFinanceiro = consulta("Q_ParametrosFinanceiro", QString::fromUtf8(kSqlParametrosFinanceiro));
    Q_DadosCedente = consulta("Q_DadosCedente", QString::fromUtf8(kSqlDadosCedente));
    Q_Duplicata = consulta("Q_Duplicata", SqlDuplicata());
    ppBDEPpDuplicata = std::make_unique<platform::DatasetRowSource>(*Q_Duplicata);
    MontaRelatorioDuplicata(ppRpDuplicata, *ppBDEPpDuplicata);
    // The laser print's button: hidden, run by invoking its click.
    B_ImpressaoLaser = AdicionaBotao(QStringLiteral("B_ImpressaoLaser"), QStringLiteral("&Impressão"));
    EscondeBotao(B_ImpressaoLaser);
    platform::Connect(B_ImpressaoLaser, &QPushButton::clicked, this, [this] { B_ImpressaoLaserClick(); });
    FormCreate();
}

void TF_eDocImpressaoBoleto::FormCreate()
{
    AvisoNotificacaoExibido = false;
    Empresa = 0;
    ID_SERASA_PEFIN_ITEM = 0;
    Imprimir = 1;
    Faturamento = 0;
    sql_boleto_laser = SqlBoletoLaser();
    sql_boleto_avulso = SqlBoletoAvulso();
    platform::Connection& banco = frame::Data_Base();
    Metodo_Faturamento = platform::textOf(banco.scalar(QString::fromLatin1(kSqlMetodoFaturamento)));
    Calculo_Mora = platform::textOf(frame::LeConfig(banco, QStringLiteral("calculo_mora")));
    Calculo_Multa = platform::textOf(frame::LeConfig(banco, QStringLiteral("calculo_multa")));
}

void TF_eDocImpressaoBoleto::Recusa(const QString& texto)
{
    if (ImpressaoBoletoPelaTelaTituloReceber) throw platform::Error(texto);
    platform::Messages::padrao(texto, QMessageBox::Critical);
    platform::abortSilently();
}

void TF_eDocImpressaoBoleto::VerificaBibliotecasPdf()
{
    // The merge is qpdf's, built in: the check tries what it uses (its folder, qpdf writing).
    try {
        frame::RegistraDllsPDF(false);
    } catch (const std::exception&) {
        if (ImpressaoBoletoPelaTelaTituloReceber) throw platform::Error(kTextoDlls);
        platform::Messages::padrao(kTextoDlls, QMessageBox::Critical);
    }
}

void TF_eDocImpressaoBoleto::RecusaSemBancoOuConta()
{
    const platform::Query& q = *Q_Impressao_Boleto_Laser;
    if (platform::isNull(q.field(QStringLiteral("CODIGO_BANCO")).value()))
        Recusa(QStringLiteral("O título referente a nota ") + platform::textOf(q.field(QStringLiteral("NOTA_SAIDA")).value()) +
               QStringLiteral(" não esta relacionado a nenhum banco!"));
    if (platform::isNull(q.field(QStringLiteral("CONTA_CORRENTE_DEFAULT")).value()))
        Recusa(QStringLiteral("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"));
}

void TF_eDocImpressaoBoleto::NumeraTituloAtual()
{
    const platform::Query& q = *Q_Impressao_Boleto_Laser;
    auto campo = [&q](const char* nome) { return q.field(QString::fromLatin1(nome)).value(); };
    auto numero = [&campo](const char* nome) { return platform::valueOrZero(campo(nome)); };
    Seq_Titulo = numero("SEQUENCIAL_TITULO_RECEBER");
    Codigo_Banco = numero("CODIGO_BANCO");
    Banco_Correspondente = campo("BANCO_CORRESPONDENTE");
    conta_correspondente = campo("SEQ_CONTA_CORRESPONDENTE");
    AbreAgenciaBoleto();

    NumeroBoletoTitulo = GeraNossoNumeroTitulo(Seq_Titulo);
    const bool correspondente = !platform::isNull(Banco_Correspondente);
    banco_NN = correspondente ? platform::valueOrZero(Banco_Correspondente) : Codigo_Banco;
    sequencial_conta = correspondente ? platform::valueOrZero(conta_correspondente) : numero("SEQ_CONTA_CORRENTE_DEFAULT");
    boleto_issuing::AcabouFaixaNN(frame::Data_Base(), banco_NN, sequencial_conta);
}

bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(double SequencialTitulo, const QString& Caminho, bool Enviar)
{
    return AvisoAceito(boleto_issuing::GerarNotificacaoEnvioBoleto(*this, SequencialTitulo, Caminho, Enviar));
}

bool TF_eDocImpressaoBoleto::GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel)
{
    const GerenciadorDocumentos* g = GerenciadorDocumentosAtivo;
    QString origem = QStringLiteral("A");
    QString operacao = Operacao == opVisualizar ? QStringLiteral("I") : QStringLiteral("N");
    if (g && g->Exibido() && g->AbaNFSeVisivel() && Operacao == opVisualizar) {
        origem = QStringLiteral("M");
        operacao = QStringLiteral("I");
    }
    return GerarBoleto(origem, operacao, 0, QDate::currentDate(), QString(), false, Enviar, SomenteLinhaDigitavel);
}

void TF_eDocImpressaoBoleto::AbreDadosEmpresa()
{
    const platform::Query& q = *Q_Impressao_Boleto_Laser;
    for (platform::Query* p : {Q_ParametrosFinanceiro, Q_Parametros}) {
        p->close();
        p->bind(QStringLiteral("CODIGO_EMPRESA"), q.field(QStringLiteral("CODIGO_EMPRESA")).value());
        p->open();
    }
    Q_DadosCedente->close();
    Q_DadosCedente->bind(QStringLiteral("EMPRESA"), q.field(QStringLiteral("EMPRESA_LOCAL")).value());
    Q_DadosCedente->open();
}

void TF_eDocImpressaoBoleto::AbreAgenciaBoleto()
{
    const platform::Query& q = *Q_Impressao_Boleto_Laser;
    const QVariant conta = q.field(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).value();
    const double correspondente = platform::valueOrZero(q.field(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).value());
    const QString chave = platform::textOf(conta) + u'|' + QString::number(correspondente, 'f', 0);
    if (lembra_) {
        if (const auto lida = agencias_.constFind(chave); lida != agencias_.constEnd()) {
            agenciaAtual_ = *lida;
            return;
        }
    }
    Q_AgenciaBoleto->close();
    Q_AgenciaBoleto->bind(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), conta);
    Q_AgenciaBoleto->bind(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"), correspondente);
    Q_AgenciaBoleto->open();
    agenciaAtual_ = LinhaAtual(*Q_AgenciaBoleto);
    if (lembra_) agencias_.insert(chave, agenciaAtual_);
}

boleto::TagsTitulo TF_eDocImpressaoBoleto::TagsDaJanela(qint64 titulo)
{
    if (const auto lidas = tagsDaJanela_.constFind(titulo); lidas != tagsDaJanela_.constEnd()) return *lidas;
    // The titles of the window the title is in, the title itself among them, in one statement;
    // the previous window's tags make room.
    const platform::Query& q = *Q_Impressao_Boleto_Laser;
    const platform::Field& chave = q.field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"));
    std::vector<qint64> titulos{titulo};
    titulos.reserve(std::size_t(q.recordCount()) + 1);
    for (int r = 0; r < q.recordCount(); ++r) titulos.push_back(Chave(platform::valueOrZero(q.valueAt(r, chave))));
    tagsDaJanela_ = boleto::LeTagsTitulos(frame::Data_Base(), titulos);
    return tagsDaJanela_.value(titulo);
}

boleto::ValoresTitulo TF_eDocImpressaoBoleto::ValoresTituloAtual() const
{
    const platform::Query& q = *Q_Impressao_Boleto_Laser;
    auto campo = [&q](const char* nome) { return q.field(QString::fromLatin1(nome)).value(); };
    auto numero = [&campo](const char* nome) { return platform::valueOrZero(campo(nome)); };
    boleto::ValoresTitulo v;
    v.abatimento = numero("DESCONTO_ABATIMENTO");
    v.valorMulta = numero("VALOR_MULTA");
    v.multa = numero("MULTA");
    v.diasProtesto = numero("DIAS_PROTESTO");
    v.moraDiaria = numero("MORA_DIARIA");
    v.percentualMoraDiaria = numero("PERCENTUAL_MORA_DIARIA");
    v.valorDesconto = numero("VALOR_DESCONTO");
    v.desconto = numero("DESCONTO");
    v.dataDesconto = Data(campo("DATA_DESCONTO"));
    v.dataProtesto = Data(campo("DATA_PROTESTO"));
    return v;
}

BoletoPreenchido TF_eDocImpressaoBoleto::Preenche(int OpcaoValor, const DiferencasPreenchimento& diferencas)
{
    platform::Query& q = *Q_Impressao_Boleto_Laser;
    const LinhaConsulta titulo = LinhaAtual(q);
    auto campo = [&q](const char* nome) { return q.field(QString::fromLatin1(nome)).value(); };

    DadosPreenchimento d;
    d.titulo = titulo;
    d.agenciaBoleto = agenciaAtual_;
    d.dadosCedente = Q_DadosCedente->isEmpty() ? LinhaConsulta() : LinhaAtual(*Q_DadosCedente);
    if (!Q_Parametros->isEmpty()) d.DESCONTO_ABATIMENTO_BOLETO = Q_Parametros->field(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO")).value();
    if (!Q_ParametrosFinanceiro->isEmpty())
        d.IMPRIME_COMPROVANTE_ENTREGA = Q_ParametrosFinanceiro->field(QStringLiteral("IMPRIME_COMPROVANTE_ENTREGA")).value();
    d.Metodo_Faturamento = Metodo_Faturamento;
    d.Calculo_Mora = Calculo_Mora;
    d.OpcaoValor = OpcaoValor;
    d.NumeroBoletoTitulo = NumeroBoletoTitulo;
    d.agora = QDateTime::currentDateTime();
    d.inscricaoSacadorAvalista = FormataInscricao14(platform::textOf(campo("SACADOR_AVALISTA_CNPJ")));
    d.diferencas = diferencas;

    // The instruction text: the account's or the bank's, its tags filled for the title.
    ObservacaoValorAbatimento = 0;
    ObservacaoDiasProtesto = 0;
    const QVariant bancoObservacao = BancoObservacaoBoleto(titulo);
    const QString chaveObservacao = platform::textOf(bancoObservacao) + u'|' + platform::textOf(campo("SEQ_CONTA_CORRENTE_DEFAULT"));
    Observacao lida;
    if (const auto lembrada = observacoes_.constFind(chaveObservacao); lembra_ && lembrada != observacoes_.constEnd()) {
        lida = *lembrada;
    } else {
        Q_Observacao_Banco->close();
        Q_Observacao_Banco->bind(QStringLiteral("BANCO"), bancoObservacao);
        Q_Observacao_Banco->bind(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), campo("SEQ_CONTA_CORRENTE_DEFAULT"));
        Q_Observacao_Banco->open();
        lida.texto = Q_Observacao_Banco->field(QStringLiteral("OBSERVACAO_BOLETO")).value();
        lida.variaveis = Q_Observacao_Banco->field(QStringLiteral("GERAR_OBS_PADRAO_VARIAVEIS")).asInteger();
        Q_Observacao_Banco->close();
        if (lembra_) observacoes_.insert(chaveObservacao, lida);
    }
    ObservacaoBoleto& obs = d.observacao;
    obs.OBSERVACAO_BOLETO = lida.texto;
    obs.GERAR_OBS_PADRAO_VARIAVEIS = lida.variaveis;
    if (!platform::isNull(obs.OBSERVACAO_BOLETO)) {
        obs.textoSubstituido = SubstituiTagsInstrucao(platform::textOf(obs.OBSERVACAO_BOLETO), Seq_Titulo,
                                                      obs.GERAR_OBS_PADRAO_VARIAVEIS, OpcaoValor, ValoresTituloAtual());
        obs.ObservacaoValorAbatimento = ObservacaoValorAbatimento;
        obs.ObservacaoDiasProtesto = ObservacaoDiasProtesto;
    }

    BoletoPreenchido r = PreencheTituloBoleto(d);
    Q_AgenciaBoleto->close();
    gbBoleto = r.titulo;
    return r;
}

// What a run remembers, from its start to its end (an error's too).
class TF_eDocImpressaoBoleto::LembrancasDaRodada {
public:
    explicit LembrancasDaRodada(TF_eDocImpressaoBoleto& form) : form_(form) { esquece(true); }
    ~LembrancasDaRodada() { esquece(false); }
    LembrancasDaRodada(const LembrancasDaRodada&) = delete;
    LembrancasDaRodada& operator=(const LembrancasDaRodada&) = delete;

private:
    void esquece(bool lembra)
    {
        form_.agencias_.clear();
        form_.observacoes_.clear();
        form_.tagsDaJanela_.clear();
        form_.lembra_ = lembra;
    }
    TF_eDocImpressaoBoleto& form_;
};

bool TF_eDocImpressaoBoleto::GerarBoleto(const QString& Origem, const QString& Operacao, int OpcaoValor,
                                         const QDate& DataBase, const QString& Justificativa, bool regerar,
                                         bool Enviar, bool SomenteLinhaDigitavel)
{
    const LembrancasDaRodada lembrancas(*this);
    QStringList arquivos;
    QStringList mensagem;
    bool notificar = false, manter = false, imprimirAoFim = false;
    bool resultado = true;
    VDivergenciaHomologacao = false;
    VerificacaoHomologacao = 0;
    platform::Connection& banco = frame::Data_Base();
    platform::Query& q = *Q_Impressao_Boleto_Laser;
    auto campo = [&q](const char* nome) { return q.field(QString::fromLatin1(nome)).value(); };
    auto texto = [&campo](const char* nome) { return platform::textOf(campo(nome)).trimmed(); };
    auto numero = [&campo](const char* nome) { return platform::valueOrZero(campo(nome)); };

    // The selection: the notes' titles for the automatic run, the titles themselves otherwise;
    // the manual-note text while the document manager shows its note tabs.
    q.close();
    q.setWindow(JanelaConsulta);
    const GerenciadorDocumentos* g = GerenciadorDocumentosAtivo;
    const bool avulso = g && g->Exibido() && (g->AbaNFeVisivel() || g->AbaNFSeVisivel());
    const bool automatico = Origem == u"A";
    AbreConsultaBoleto(q, avulso ? sql_boleto_avulso : sql_boleto_laser,
                       {automatico ? CriterioNotas() : CriterioTitulos()}, OpcaoValor, DataBase,
                       automatico ? QStringLiteral(" ORDER BY t.nota_saida, t.sequencial_titulo_receber ")
                                  : QStringLiteral(" ORDER BY t.sequencial_titulo_receber "));
    q.first();
    if (q.isEmpty()) Recusa(QStringLiteral("Não há boletos a serem impressos!"));

    // Only the first title is checked for its bank and account.
    if (texto("SUPPLIER_CODIGO_AUTORIZACAO").isEmpty()) RecusaSemBancoOuConta();

    VerificaBibliotecasPdf();

    // The company's parameters and assignor, of the first title for the whole run.
    AbreDadosEmpresa();

    // Row by row through the windows of the selection (platform::nextRow loads the next one).
    for (bool haTitulo = !q.eof(); haTitulo; haTitulo = platform::nextRow(q)) {
        if (texto("SITUACAO_APROVACAO") != u"A" && !SomenteLinhaDigitavel)
            Recusa(QStringLiteral("Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!"));
        const double titulo = numero("SEQUENCIAL_TITULO_RECEBER");
        const bool imprimirAntes = imprimirAoFim;

        // A title whose species issues no boleto on invoicing is neither notified nor merged;
        // the merged print stays as the titles before it asked, so theirs still go out.
        if (automatico && Enviar && numero("NAO_EMITE_BOLETO_FATURAMENTO") == 1) {
            notificar = manter = false;
        } else if (FEnviaBoletoApenasSeNaoExistir == 1) {
            manter = imprimirAoFim = !BoletoJaGerado(titulo);
            notificar = Enviar;
        } else {
            manter = imprimirAoFim = true;
            notificar = Enviar;
        }
        V_DadosAgenciaBoleto.clear();
        V_PostoAgencia.clear();
        V_ObservacaoBoleto.clear();
        if (!texto("SUPPLIER_CODIGO_AUTORIZACAO").isEmpty()) regerar = false;

        // The title's database work is one unit: a savepoint in the caller's transaction, or a
        // transaction of its own.
        platform::Transaction unidade(banco);
        QString arquivo;
        bool gerar = true;
        if (!regerar) {
            arquivo = carregarBoleto(titulo);
            if (!arquivo.isEmpty()) {
                gerar = false;
                if (Operacao == u"N") {
                    resultado = GerarNotificacaoEnvioBoleto(titulo, notificar);
                    if (!resultado) imprimirAoFim = true;
                } else {
                    resultado = true;
                }
            }
        }

        if (gerar) {
            NumeraTituloAtual();

            // The outside engine prints this title and the run goes on with the next one, so
            // that one such account among the selection leaves the others' boletos generated,
            // recorded and printed at the end. The engine's title has no PDF, record or notice,
            // and neither joins nor decides the merged print; it keeps its number once printed
            // (a refusal of the engine undoes it with the unit).
            if (numero("UTILIZA_COBREBEMX") == 1) {
                imprimirAoFim = imprimirAntes;
                // The engine reads the number without the first character of bank 104's.
                if (Codigo_Banco == 104) NumeroBoletoTitulo = NumeroBoletoTitulo.mid(1);
                ImprimeBoletosCobreBemX();
                unidade.commit();
                continue;
            }

            const BoletoPreenchido boleto = Preenche(OpcaoValor);
            V_PostoAgencia = boleto.V_PostoAgencia;
            V_DadosAgenciaBoleto = boleto.V_DadosAgenciaBoleto;
            V_ObservacaoBoleto = boleto.V_ObservacaoBoleto;

            // Every generated title's key is checked. A divergence skips the title: its unit is
            // undone (its number) and nothing is written, recorded or sent for it.
            VDivergenciaHomologacao = false;
            VerificacaoHomologacao = 0;
            if (!ValidaChaveHomologacaoBoleto(*this, unidade)) {
                imprimirAoFim = !arquivos.isEmpty();
                continue;
            }

            arquivo = gbBoleto.GerarPDF(QStringLiteral("X"), Origem, mensagem);
            BoletoGerado registro;
            registro.Arquivo = arquivo;
            registro.Origem = Origem;
            registro.SequencialTitulo = titulo;
            registro.Valor = numero("VALOR");
            registro.Justificativa = Justificativa;
            registro.LinhaDigitavel = boleto.LinhaDigitavel;
            registro.Instrucoes = boleto.LinhasInstrucao;
            registro.LocalPagamento = boleto.LocalPagamento;
            registro.Mensagem = mensagem;
            resultado = GravaBoletoGerado(registro);

            if (automatico) {
                if (!GerarNotificacaoEnvioBoleto(titulo, notificar)) {
                    imprimirAoFim = true;
                    resultado = false;
                }
            } else {
                GerarNotificacaoEnvioBoleto(titulo, arquivo, notificar);
                resultado = true;
            }
        }
        unidade.commit();

        if (manter) arquivos << arquivo;
    }

    if (imprimirAoFim && Faturamento == 0) resultado = ImprimeBoletosGerados(arquivos);
    return resultado;
}

// The lookups run only for a text that holds their tag.
QString TF_eDocImpressaoBoleto::SubstituiNumeroNota(const QString& texto, double titulo)
{
    QString r = texto;
    if (boleto::TemTagDeConsulta(r)) boleto::SubstituiNumeroNota(r, boleto::LeTagsTitulo(frame::Data_Base(), Chave(titulo)).numeroNota);
    return r;
}

QString TF_eDocImpressaoBoleto::SubstituiNumeroPedido(const QString& texto, double titulo)
{
    QString r = texto;
    if (boleto::TemTagDeConsulta(r)) boleto::SubstituiNumeroPedido(r, boleto::LeTagsTitulo(frame::Data_Base(), Chave(titulo)).numeroPedido);
    return r;
}

QString TF_eDocImpressaoBoleto::SubstituiCodigoCliente(const QString& texto, double titulo)
{
    QString r = texto;
    if (boleto::TemTagDeConsulta(r)) {
        const boleto::TagsTitulo tags = boleto::LeTagsTitulo(frame::Data_Base(), Chave(titulo));
        boleto::SubstituiCodigoCliente(r, tags.codigoCliente, tags.codigoAgente);
    }
    return r;
}

QString TF_eDocImpressaoBoleto::SubstituiValorAbatimento(const QString& texto, int opcao, double valor, int opcaoValor)
{
    QString r = texto;
    ObservacaoValorAbatimento = boleto::SubstituiValorAbatimento(r, valor, OpcoesBoleto(opcao, opcaoValor)) ? 1 : 0;
    return r;
}

QString TF_eDocImpressaoBoleto::SubstituiValorMultaTitulo(const QString& texto, double valorMulta)
{
    QString r = texto;
    boleto::SubstituiValorMultaTitulo(r, valorMulta);
    return r;
}

QString TF_eDocImpressaoBoleto::SubstituiDiasProtesto(const QString& texto, int opcao, double dias)
{
    QString r = texto;
    ObservacaoDiasProtesto = boleto::SubstituiDiasProtesto(r, dias, opcao) ? 1 : 0;
    return r;
}

QString TF_eDocImpressaoBoleto::SubstituiMulta(const QString& texto, double valorMulta, double multa)
{
    QString r = texto;
    boleto::SubstituiMulta(r, valorMulta, multa);
    return r;
}

QString TF_eDocImpressaoBoleto::SubstituiMoraDiaria(const QString& texto, double moraDiaria, double percentualMoraDiaria)
{
    QString r = texto;
    boleto::SubstituiMoraDiaria(r, moraDiaria, percentualMoraDiaria);
    return r;
}

QString TF_eDocImpressaoBoleto::SubstituiDesconto(const QString& texto, double valorDesconto, double desconto)
{
    QString r = texto;
    boleto::SubstituiDesconto(r, valorDesconto, desconto);
    return r;
}

QString TF_eDocImpressaoBoleto::SubstituiDataDesconto(const QString& texto, const QString& dataDesconto)
{
    QString r = texto;
    boleto::SubstituiDataDesconto(r, dataDesconto);
    return r;
}

QString TF_eDocImpressaoBoleto::SubstituiDataProtesto(const QString& texto, const QString& dataProtesto)
{
    QString r = texto;
    boleto::SubstituiDataProtesto(r, dataProtesto);
    return r;
}

QString TF_eDocImpressaoBoleto::SubstituiTagsInstrucao(const QString& texto, double titulo, int opcao, int opcaoValor,
                                                       const boleto::ValoresTitulo& valores)
{
    const boleto::InstrucaoPreenchida r =
        lembra_ ? boleto::PreencheInstrucaoBoleto(texto, boleto::TemTagDeConsulta(texto) ? TagsDaJanela(Chave(titulo)) : boleto::TagsTitulo{},
                                                  valores, OpcoesBoleto(opcao, opcaoValor))
                : boleto::PreencheInstrucaoBoleto(frame::Data_Base(), Chave(titulo), texto, valores, OpcoesBoleto(opcao, opcaoValor));
    ObservacaoValorAbatimento = r.abatimento ? 1 : 0;
    ObservacaoDiasProtesto = r.protesto ? 1 : 0;
    return r.texto;
}

QString TF_eDocImpressaoBoleto::FormataInscricao14(const QString& texto)
{
    return boleto_issuing::FormataInscricao14(texto);
}

QString TF_eDocImpressaoBoleto::GeraNossoNumeroTitulo()
{
    if (!Q_Impressao_Boleto_Laser->active() || Q_Impressao_Boleto_Laser->isEmpty())
        throw platform::Error(QStringLiteral("Não há título para gerar o nosso número!"));
    return GeraNossoNumeroTitulo(Q_Impressao_Boleto_Laser->field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat());
}

QString TF_eDocImpressaoBoleto::GeraNossoNumeroTitulo(double sequencialTitulo)
{
    return boleto_issuing::GeraNossoNumeroTitulo(frame::Data_Base(), sequencialTitulo);
}

bool TF_eDocImpressaoBoleto::GravaBoletoGerado(const BoletoGerado& boleto)
{
    boleto_issuing::GravaBoletoGerado(frame::Data_Base(), ID_SERASA_PEFIN_ITEM, boleto);
    return true;
}

bool TF_eDocImpressaoBoleto::BoletoJaGerado(double sequencialTitulo)
{
    return boleto_issuing::BoletoJaGerado(frame::Data_Base(), sequencialTitulo);
}

QString TF_eDocImpressaoBoleto::carregarBoleto(double SequencialTitulo)
{
    return boleto_issuing::carregarBoleto(frame::Data_Base(), SequencialTitulo);
}

QString TF_eDocImpressaoBoleto::NomeArquivoBoletoPadrao(double sequencialTitulo)
{
    return boleto_issuing::NomeArquivoBoletoPadrao(sequencialTitulo);
}

bool TF_eDocImpressaoBoleto::ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar)
{
    try {
        return boleto_issuing::ImprimeBoletoGerado(frame::Data_Base(), SequencialTitulo, Visualizar);
    } catch (const std::exception&) {
        return false;
    }
}

bool TF_eDocImpressaoBoleto::ImprimeBoletosGerados(const QStringList& Boletos)
{
    try {
        ArquivoJuntado = boleto_issuing::ImprimeBoletosGerados(frame::Data_Base(), Boletos, Imprimir);
    } catch (const std::exception&) {
        ArquivoJuntado.clear();
    }
    return !ArquivoJuntado.isEmpty();
}

} // namespace tulva::boleto_issuing
