/*
 * Sends a load to the transport platform, one AdicionarCarga call per note, and stores the
 * protocols that come back. Localiza must run first: it fills the header, notes, API data, sender,
 * carrier and button rules that EnviaCarga works from. EnviaCarga validates, opens the current
 * integration and item rows, sends the notes in turn, then refreshes the load's situation and runs
 * Localiza again. The first note that fails stops the rest, while those before it have already
 * been recorded. Rows travel as maps keyed by upper-case column names, and progress goes out
 * through saida_.
 */
#include "integrations/tms_console/EnvioMultiCTe.h"

#include "integrations/tms_console/ConsultasMultiCTe.h"

#include "platform/Connection.h"
#include "platform/Error.h"
#include "platform/Sql.h"
#include "tms_client/Carga.h"
#include "tms_client/CargaIntegracao.h"
#include "tms_client/Chamadas.h"
#include "tms_client/Partes.h"

namespace tulva::integrations::tms_console {

namespace {

const QColor kVerde(0, 0x80, 0);
const QColor kVermelho(0xFF, 0, 0);

// A column missing from the map reads as empty text, just like a null, so a misspelt name raises
// no error.
QString texto(const QVariantMap& m, const char* coluna) { return m.value(QString::fromLatin1(coluna)).toString(); }
// Null, missing or non-numeric values all read as 0.
qint32 inteiro(const QVariantMap& m, const char* coluna) { return m.value(QString::fromLatin1(coluna)).toInt(); }

// A column as an exact decimal: the database's text of the number, 0 when null.
soap::Decimal decimal(const QVariantMap& m, const char* coluna)
{
    // The number is taken from its text, not through a double, so 0.1 reaches the request as
    // exactly 0.1. Text that does not parse stops the send with the column's name, instead of
    // passing as 0 the way inteiro would let it.
    const QVariant v = m.value(QString::fromLatin1(coluna));
    QString t = v.isNull() ? QStringLiteral("0") : v.toString();
    if (auto d = soap::Decimal::parse(t)) return *d;
    throw platform::Error(QStringLiteral("Valor inválido em %1: %2").arg(QString::fromLatin1(coluna), t));
}

// Serves the sender and the carrier, whose queries share these aliases. Columns that one of them
// lacks, such as RNTRC for the sender, come out empty or 0.
ColunasParte colunasParte(const QVariantMap& m)
{
    ColunasParte c;
    c.cnpjCpf = texto(m, "CNPJ_CPF");
    c.nome = texto(m, "RAZAO_SOCIAL");
    c.nomeFantasia = texto(m, "NOME_FANTASIA");
    c.inscricaoEstadual = texto(m, "INSCRICAO_ESTADUAL");
    c.tipo = texto(m, "TIPO_PESSOA");
    c.logradouro = texto(m, "ENDERECO");
    c.numero = texto(m, "NUMERO");
    c.bairro = texto(m, "BAIRRO");
    c.cep = texto(m, "CEP");
    c.municipio = texto(m, "CIDADE");
    c.ibge = inteiro(m, "CODIGO_MUNICIPIO_IBGE");
    c.codigoAtividade = inteiro(m, "CODIGO_ATIVIDADE");
    c.cartaoCiot = texto(m, "NUMERO_CARTAO_CIOT");
    c.rntrc = texto(m, "RNTRC");
    c.liberacaoPagamento = inteiro(m, "LIBERACAO_PAGAMENTO");
    return c;
}

void preencheEndereco(tms::Endereco e, const decltype(PessoaCarga::endereco)& d)
{
    e.novaCidade().setDescricao(d.municipio).setIBGE(d.ibge);
    e.setBairro(d.bairro).setCEP(d.cep).setInscricaoEstadual(d.inscricaoEstadual).setLogradouro(d.logradouro).setNumero(d.numero);
}

// The address is built first, inside the person. The flag asking to update it is set when wanted
// and otherwise left out of the request, not sent as false. Trade name and foreign-customer mark
// exclude each other: temFantasia decides which of the two goes in.
void preenchePessoa(tms::Pessoa p, const PessoaCarga& d)
{
    preencheEndereco(p.novoEndereco(), d.endereco);
    if (d.atualizarEndereco) p.setAtualizarEnderecoPessoa(true);
    p.setCPFCNPJ(d.cpfCnpj).setCodigoAtividade(d.codigoAtividade).setNumeroCartaoCIOT(d.cartaoCiot).setRGIE(d.rgie)
        .setRazaoSocial(d.razaoSocial).setTipoPessoa(d.tipo);
    if (d.temFantasia) p.setNomeFantasia(d.nomeFantasia);
    else p.setClienteExterior(d.clienteExterior);
}

// Used for the tractor and for each trailer. The ownership code is the load's, passed in by the
// caller, so all vehicles of one load carry the same one.
void preencheVeiculo(tms::Veiculo v, const VeiculoCarga& d, int tipoPropriedade)
{
    v.setAtivo(true).setTipoVeiculo(d.tipoVeiculo == 0 ? tms::TipoVeiculo::Tracao : tms::TipoVeiculo::Reboque)
        .setTipoRodado(d.tipoRodado).setTipoCarroceria(d.tipoCarroceria).setTipoPropriedadeVeiculo(tipoPropriedade)
        .setPlaca(d.placa).setRenavam(d.renavam).setRNTC(d.rntrc).setCapacidadeKG(d.capacidadeKg).setUF(d.uf);
    v.novoModeloVeicular().setCodigoIntegracao(d.modelo.codigo).setDescricao(d.modelo.descricao)
        .setTipoModeloVeicular(d.modelo.tipo);
}

// A part of the request built under its name: its failure names the part.
template <typename F>
void parte(const char* nome, F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        // platform::Error is asked for its own message, other exceptions for what(). The new text
        // wraps the old one, so a bad value in the sender reads as "Erro na geração do Remetente.
        // (" followed by the cause.
        const QString msg = dynamic_cast<const platform::Error*>(&e) ? static_cast<const platform::Error&>(e).message()
                                                                     : QString::fromUtf8(e.what());
        throw platform::Error(QStringLiteral("Erro na geração do ") + QString::fromUtf8(nome) + QStringLiteral(". (\n")
                              + msg + u')');
    }
}

QString mensagemDe(const std::exception& e)
{
    if (auto p = dynamic_cast<const platform::Error*>(&e)) return p->message();
    return QString::fromUtf8(e.what());
}

} // namespace

// Names are raised to upper case because PostgreSQL returns unquoted aliases in lower case, while
// the lookups here use "CNPJ_CPF" and the like. Two columns of the same name would leave just the
// later one in the map.
QVector<QVariantMap> LinhasMultiCTe(const platform::Result& r)
{
    QVector<QVariantMap> linhas;
    linhas.reserve(r.rowCount());
    for (int i = 0; i < r.rowCount(); ++i) {
        QVariantMap m;
        for (int c = 0; c < r.columnCount(); ++c) m.insert(r.columnName(c).toUpper(), r.value(i, c));
        linhas.push_back(std::move(m));
    }
    return linhas;
}

// The map's keys are the parameter names as written in the SQL, without the colon.
QVector<QVariantMap> LinhasMultiCTe(platform::Connection& banco, const char* sql, const QVariantMap& parametros)
{
    platform::Params p;
    for (auto it = parametros.begin(); it != parametros.end(); ++it) p.bind(it.key(), it.value());
    return LinhasMultiCTe(banco.exec(QString::fromUtf8(sql), p));
}

EnvioMultiCTe::EnvioMultiCTe(platform::Connection& banco, double sequencialRomaneio, SaidaProgresso saida)
    : banco_(banco), sequencialRomaneio_(sequencialRomaneio), saida_(std::move(saida))
{
}

// Defined here because deleting the prepared statements through std::unique_ptr needs the complete
// platform::Statement type.
EnvioMultiCTe::~EnvioMultiCTe() = default;

// Prepares on first use and again when the kept statement is no longer valid, so callers go
// through here each time instead of holding on to the reference.
platform::Statement& EnvioMultiCTe::preparada(std::unique_ptr<platform::Statement>& s, const char* sql)
{
    if (!s || !s->valid()) s = banco_.prepare(QString::fromUtf8(sql));
    return *s;
}

// Maps each order of the load to the id of its item row; gravaItem decides between insert and
// update by this map, so it must be filled before the first note is sent.
void EnvioMultiCTe::abreItens()
{
    itens_.clear();
    const platform::Result r = preparada(qItens_, Q_ItemMultiCTe).exec({{QStringLiteral("sequencial_romaneio"), sequencialRomaneio_}});
    // By key order: an order with rows of two current integrations edits its latest one.
    for (int i = 0; i < r.rowCount(); ++i) itens_.insert(r.value(i, 0).toLongLong(), r.value(i, 1));
}

// An empty map means the load has no current integration row, and the next post will insert one.
void EnvioMultiCTe::abreRomaneioMultiCTe()
{
    const auto linhas = LinhasMultiCTe(preparada(qRomaneio_, Q_RomaneioMultiCTe).exec({{QStringLiteral("sequencial_romaneio"), sequencialRomaneio_}}));
    romaneioMultiCTe_ = linhas.isEmpty() ? QVariantMap() : linhas.first();
}

// Editing without a row inserts it, the key from the sequence; either way the row is written now.
void EnvioMultiCTe::postaRomaneioMultiCTe()
{
    const platform::Params valores{{QStringLiteral("sequencial_romaneio"), sequencialRomaneio_},
                                   {QStringLiteral("protocolo_integracao"), romaneioMultiCTe_.value(QStringLiteral("PROTOCOLO_INTEGRACAO"))},
                                   {QStringLiteral("situacao_carga_multicte"), romaneioMultiCTe_.value(QStringLiteral("SITUACAO_CARGA_MULTICTE"))}};
    // An empty map gives a null id here, so the same test covers a load never sent and one whose
    // integrations were all cancelled.
    const QVariant id = romaneioMultiCTe_.value(QStringLiteral("ID_ROMANEIO_MULTICTE"));
    if (id.isNull()) {
        const platform::Result r = preparada(qRomaneioInsert_, Q_RomaneioMultiCTe_Insert).exec(valores);
        // Keeping the new id turns the next post into an update; without it, the same load would
        // get a second row.
        romaneioMultiCTe_.insert(QStringLiteral("ID_ROMANEIO_MULTICTE"), r.value(0, 0));
        return;
    }
    platform::Params p = valores;
    p.bind(QStringLiteral("id_romaneio_multicte"), id);
    // A row removed meanwhile is refused, never reported as written.
    if (preparada(qRomaneioUpdate_, Q_RomaneioMultiCTe_Update).execute(p) != 1)
        throw platform::Error(QStringLiteral("A integração %1 do romaneio não existe mais.").arg(id.toString()));
}

// Without an output function the progress lines are dropped, so callers need not test for one.
void EnvioMultiCTe::linha(const QString& t, const QColor& cor) const
{
    if (saida_) saida_(t, cor);
}

QString EnvioMultiCTe::descricaoSituacaoCarga() const { return DescricaoSituacaoCarga(texto(cabecalho_, "SITUACAO_CARGA_MULTICTE")); }

// Reads everything the window shows and the send uses. EnviaCarga calls it again at the end so
// that the new protocols and states appear.
void EnvioMultiCTe::Localiza()
{
    const QVariantMap romaneio{{QStringLiteral("sequencial_romaneio"), sequencialRomaneio_}};
    const auto cabecalho = LinhasMultiCTe(banco_, Q_Romaneio, romaneio);
    notas_ = LinhasMultiCTe(banco_, Q_NotasFiscais, romaneio);
    // The state's description is added under a name of its own, next to the raw code, which the
    // button rules still need.
    for (auto& n : notas_)
        n.insert(QStringLiteral("DESCRICAO_CTE_SITUACAO"), DescricaoSituacaoCTe(texto(n, "CTE_SITUACAO")));
    cabecalho_ = cabecalho.isEmpty() ? QVariantMap() : cabecalho.first();
    // Company and carrier are taken from the header, so without a load there is nothing further to
    // look up.
    if (cabecalho_.isEmpty()) return;
    cabecalho_.insert(QStringLiteral("MDFE_DESCRICAO_SITUACAO"), DescricaoSituacaoMDFe(texto(cabecalho_, "MDFE_SITUACAO")));
    cabecalho_.insert(QStringLiteral("DESCR_SIT_CARGA_MULTICTE"), descricaoSituacaoCarga());
    const QVariantMap empresa{{QStringLiteral("codigo_empresa"), cabecalho_.value(QStringLiteral("CODIGO_EMPRESA"))}};
    const auto api = LinhasMultiCTe(banco_, Q_DadosAPI, empresa);
    dadosApi_ = api.isEmpty() ? QVariantMap() : api.first();
    const auto remetente = LinhasMultiCTe(banco_, Q_Remetente, empresa);
    remetente_ = remetente.isEmpty() ? QVariantMap() : remetente.first();
    const auto transp = LinhasMultiCTe(banco_, Q_Transportadora,
        {{QStringLiteral("sequencial_transportadora"), cabecalho_.value(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))}});
    transportadora_ = transp.isEmpty() ? QVariantMap() : transp.first();
    // The CT-e state comes from the first note in number order. A load without notes passes
    // nullopt, which the rule can tell apart from a note whose state is empty.
    botoes_ = RegraBotoes(texto(cabecalho_, "SITUACAO_CARGA_MULTICTE"),
                          notas_.isEmpty() ? std::nullopt : std::optional<QString>(texto(notas_.first(), "CTE_SITUACAO")),
                          texto(cabecalho_, "MDFE_SITUACAO"));
}

// Missing parameters arrive as 0 or empty text, and the first error found is thrown, so that
// nothing is sent with an incomplete configuration.
void EnvioMultiCTe::validaConfiguracaoAPI()
{
    linha(QStringLiteral("Iniciando Validação das configurações da API."));
    const DadosApi d{dadosApi_.value(QStringLiteral("ID_INTEGRACAO_API_MULTI_CTE")).toDouble(),
                     dadosApi_.value(QStringLiteral("CODIGO_FILIAL_INTEG_MULTI_CTE")).toDouble(), texto(dadosApi_, "NOME"),
                     texto(dadosApi_, "TOKEN")};
    if (auto erro = ValidaConfiguracaoAPI(d)) throw platform::Error(*erro);
    linha(QStringLiteral("Validação das configurações da API concluído."), kVerde);
}

// Looks at every note of the load, including those that a later step will not send, and does so
// before the first call: one refused note keeps the whole load from being partly sent.
void EnvioMultiCTe::validaSituacaoNFe()
{
    linha(QStringLiteral("Realizando validação da situação das NFe(s)."));
    QVector<NotaSituacao> s;
    for (const auto& n : notas_) s.push_back({texto(n, "SITUACAO"), texto(n, "SITUACAO_NOTA")});
    if (auto erro = ValidaSituacaoNFe(s)) throw platform::Error(*erro);
    linha(QStringLiteral("Validação da situação das NFe(s) concluída."), kVerde);
}

// A failed send is not thrown to the caller: it becomes a red line in the progress, and the
// refresh and the reload still follow. An error from the final Localiza does reach the caller.
void EnvioMultiCTe::EnviaCarga()
{
    // Taken once at the start, because the Localiza at the end works out the buttons anew. It
    // chooses the wording and is passed to NotasAEnviar to select the notes.
    const bool reenvio = botoes_.legendaEnvio == u"Reenvia";
    const QString palavra = reenvio ? QStringLiteral("reenvio") : QStringLiteral("envio");
    // Cleared so that, if validation throws before the row is opened, the code after the catch
    // sees an empty map and reads the row itself rather than using one left from an earlier send.
    romaneioMultiCTe_.clear();
    try {
        validaConfiguracaoAPI();
        linha(QStringLiteral("Iniciando o Envio da Carga."));
        validaSituacaoNFe();
        abreRomaneioMultiCTe();
        abreItens();
        // The same vehicles for every note: read once, a failure named as the vehicle's part.
        parte("Veiculo", [&] {
            // The load's number goes as digits, 12345.0 as "12345", and the query casts it to
            // numeric.
            veiculos_ = LinhasMultiCTe(banco_, Q_Veiculo, {{QStringLiteral("sequencial_romaneio"), QString::number(qint64(sequencialRomaneio_))}});
        });
        QVector<NotaEnvio> envio;
        for (const auto& n : notas_) envio.push_back({texto(n, "SITUACAO"), inteiro(n, "INTEGRADO") == 1});
        // NotasAEnviar returns indexes into notas_, so envio must hold one entry per note in the
        // same order.
        for (const EnvioNota& e : NotasAEnviar(envio, reenvio)) enviaNota(notas_[e.indice], e.ultima, palavra);
    } catch (const std::exception& e) {
        linha(QStringLiteral(" "));
        linha(QStringLiteral("Erro no ") + palavra + QStringLiteral(" da Carga. (\n") + mensagemDe(e) + u')', kVermelho);
    }
    // The protocol the load has now, as the current integration row holds it (read again when the
    // send stopped before the cached query was opened).
    try {
        if (romaneioMultiCTe_.isEmpty()) abreRomaneioMultiCTe();
    } catch (...) {
        // The state refresh is silent on any error, a failed read too.
    }
    const QVariant protocolo = romaneioMultiCTe_.value(QStringLiteral("PROTOCOLO_INTEGRACAO"));
    // Skipped when there is no protocol, as on a first send that failed, because there would be no
    // load to ask the platform about.
    if (!protocolo.isNull()) AtualizaSituacaoCarga(protocolo.toLongLong());
    Localiza();
}

// Builds one note's request, calls AdicionarCarga, logs the outcome and stores the protocols. Any
// failure is thrown, which ends the loop in EnviaCarga. ultima has two effects: it asks the
// platform to close the load, and it has the load's protocol saved here.
void EnvioMultiCTe::enviaNota(const QVariantMap& nota, bool ultima, const QString& palavra)
{
    const QString token = texto(dadosApi_, "TOKEN");
    // The HTTP object is new for each note but captura_ is shared, so the texts of this call must
    // be read before another call overwrites them.
    const soap::Port cargas = PortaMultiCTe(ServicoMultiCTe::Cargas, texto(dadosApi_, "URL"), CriaHttpRio(token, captura_, tempoLimiteMs));
    const QString numero = texto(nota, "NUMERO_DOCUMENTO");
    linha(QStringLiteral("Preparando o ") + palavra + QStringLiteral(" da NFe: ") + numero);

    soap::Value valor(tms::CargaIntegracao::Tipo());
    tms::CargaIntegracao carga(valor);
    parte("Destinatário", [&] {
        ColunasParte c;
        c.cnpjCpf = texto(nota, "CNPJ_CPF_DEST");
        c.nome = texto(nota, "NOME_DEST");
        c.inscricaoEstadual = texto(nota, "INSCRICAO_ESTADUAL_DEST");
        c.tipo = texto(nota, "TIPO_DEST");
        c.logradouro = texto(nota, "LOGRADOURO_DEST");
        c.numero = texto(nota, "NUMERO_DEST");
        c.bairro = texto(nota, "BAIRRO_DEST");
        c.cep = texto(nota, "CEP_DEST");
        c.municipio = texto(nota, "MUNICIPIO_DEST");
        c.ibge = inteiro(nota, "CODIGO_MUNICIPIO_DEST");
        c.codigoAtividade = inteiro(nota, "CODIGO_ATIVIDADE_DEST");
        c.cartaoCiot = texto(nota, "NUMERO_CARTAO_CIOT_DEST");
        preenchePessoa(carga.novoDestinatario(), MontaDestinatario(c));
    });
    carga.novaFilial().setCodigoIntegracao(QString::number(dadosApi_.value(QStringLiteral("CODIGO_FILIAL_INTEG_MULTI_CTE")).toLongLong()));
    // The query left-joins the driver, so a load may have none; the part is then omitted instead
    // of sent with an empty CPF.
    if (!texto(nota, "NOME_MOTORISTA").isEmpty()) carga.novoMotorista().setCPF(texto(nota, "CPF_MOTORISTA"));
    // Converted to an integer first: QString::number on the double would write 1234567 as
    // "1.23457e+06".
    carga.setNumeroCarga(QString::number(qint64(sequencialRomaneio_)))
        .setNumeroPedidoEmbarcador(QString::number(nota.value(QStringLiteral("SEQUENCIAL_PEDIDO")).toLongLong()))
        .setPesoBruto(decimal(nota, "PESO_BRUTO"))
        .setPesoLiquido(decimal(nota, "PESO_LIQUIDO"))
        .setTipoPagamento(tms::TipoPagamento::Pago)
        .setTipoTomador(tms::TipoTomador::Remetente);
    parte("Remetente", [&] { preenchePessoa(carga.novoRemetente(), MontaRemetente(colunasParte(remetente_))); });
    carga.setOrdemEntrega(inteiro(nota, "ORDEM_CARREGAMENTO")).setDistancia(decimal(nota, "TOTAL_KM"));
    const auto itens = LinhasMultiCTe(preparada(qItensNota_, Q_ItensNotaFiscal).exec({{QStringLiteral("id_nota_fiscal"), nota.value(QStringLiteral("ID_NOTA_FISCAL"))}}));
    for (const auto& i : itens) {
        carga.novoProduto()
            .setCodigoProduto(texto(i, "CODIGO_PRODUTO"))
            .setDescricaoProduto(texto(i, "DESCRICAO"))
            .setCodigoGrupoProduto(texto(i, "CODIGO_GRUPO"))
            .setDescricaoGrupoProduto(texto(i, "DESCRICAO_GRUPO"))
            .setAltura(*soap::Decimal::parse(u"0"))
            .setLargura(*soap::Decimal::parse(u"0"))
            .setMetroCubito(*soap::Decimal::parse(u"0"))
            .setPesoLiquidoUnitario(decimal(i, "PESO_LIQUIDO"))
            .setPesoUnitario(decimal(i, "PESO_BRUTO"))
            .setQuantidade(decimal(i, "QUANTIDADE"))
            .setUnidadeMedida(texto(i, "UNIDADE_MEDIDA"))
            .setValorUnitario(decimal(i, "VALOR_UNITARIO"))
            .setProdutoLotesVazio();
    }
    carga.novoTipoOperacao().setCodigoIntegracao(texto(cabecalho_, "TIPO_OPERACAO")).setDescricao(texto(cabecalho_, "DESCRICAO_TIPO_OPERACAO"));
    // The note takes the cargo type of its last item by id: items typed 1 and then 2 send "2" and
    // "CONGELADO". With no items there is no row to read, and the part is left out.
    if (!itens.isEmpty())
        carga.novoTipoCargaEmbarcador().setCodigoIntegracao(texto(itens.last(), "CODIGO_TIPO_CARGA"))
            .setDescricao(texto(itens.last(), "DESCRICAO_TIPO_CARGA"));
    parte("Transportadora", [&] {
        // Checked explicitly because an empty map would otherwise pass as a carrier whose fields
        // are all blank.
        if (transportadora_.isEmpty()) throw platform::Error(QStringLiteral("Transportadora não informada ou não localizada."));
        const EmpresaCarga t = MontaTransportadora(colunasParte(transportadora_));
        tms::Empresa e = carga.novaTransportadoraEmitente();
        preencheEndereco(e.novoEndereco(), t.endereco);
        e.setCNPJ(t.cnpj).setLiberacaoParaPagamentoAutomatico(t.liberacaoAutomatica).setNomeFantasia(t.nomeFantasia)
            .setRNTRC(t.rntrc).setRazaoSocial(t.razaoSocial);
    });
    parte("Veiculo", [&] {
        QVector<VeiculoCarga> linhas;
        for (const auto& v : veiculos_) {
            VeiculoCarga c;
            c.ordem = inteiro(v, "ORDEM");
            c.placa = texto(v, "PLACA_VEICULO");
            c.modelo = {texto(v, "CODIGO_MODELO_VEICULAR"), texto(v, "DESCRICAO_MODELO_VEICULAR"), inteiro(v, "TIPO_MODELO_VEICULAR_CARGA")};
            c.tipoVeiculo = inteiro(v, "TIPO_VEICULO");
            c.tipoRodado = inteiro(v, "TIPO_RODADO");
            c.tipoCarroceria = inteiro(v, "TIPO_CARROCERIA");
            c.rntrc = texto(v, "RNTRC");
            c.renavam = texto(v, "RENAVAM");
            c.uf = texto(v, "UF_PLACA");
            // The capacity is read as a number and its fraction cut off: 27500.8 is sent as 27500.
            c.capacidadeKg = qint32(v.value(QStringLiteral("CAPACIDADE_CARGA")).toDouble());
            linhas.push_back(c);
        }
        // When the rule finds no usable set, the request goes without vehicle and vehicle model.
        // Otherwise the trailers are nested in the tractor, not placed beside it.
        if (auto conjunto = RegraVeiculo(linhas)) {
            const int propriedade = inteiro(cabecalho_, "TIPO_TRANSPORTE");
            tms::Veiculo tracao = carga.novoVeiculo();
            preencheVeiculo(tracao, conjunto->tracao, propriedade);
            for (const auto& r : conjunto->reboques) preencheVeiculo(tracao.novoReboque(), r, propriedade);
            carga.novoModeloVeicular().setCodigoIntegracao(conjunto->modeloVeicular);
        }
    });
    // True just for the note NotasAEnviar marks as last, since closing the load earlier would come
    // before its remaining notes.
    carga.setFecharCargaAutomaticamente(ultima);

    const tms::Resposta resposta = tms::AdicionarCarga(cargas, valor);
    const tms::Retorno envelope = resposta.envelope();
    const int codigo = envelope.CodigoMensagem();
    const soap::Value* objeto = envelope.ObjetoContrato();
    std::optional<tms::ProtocolosRecebidos> protocolos;
    // Left unset when the reply has no object, and the test for success checks this before asking
    // for either protocol.
    if (objeto) protocolos.emplace(objeto);
    // A success without both protocols would store 0 and misdirect every later call: a failure.
    const bool sucesso = tms::Sucesso(u"AdicionarCarga", codigo) && protocolos && protocolos->temProtocoloIntegracaoCarga()
                         && protocolos->temProtocoloIntegracaoPedido();
    const QString romaneio = QString::number(qint64(sequencialRomaneio_));
    // The note's id is the key, so sending the same note again can update the pending row its
    // failure left. A failed call is logged as pending.
    LogMultiCTe log{QStringLiteral("AdicionarCarga"), QString::number(nota.value(QStringLiteral("ID_NOTA_FISCAL")).toLongLong()),
                    {}, MensagemRetorno(codigo, envelope.Mensagem(), sucesso), !sucesso,
                    TextoLog(captura_->request, token), TextoLog(captura_->response, token)};
    // The failure is logged before the throw; after it, the captured request and response would
    // not be recorded by anyone.
    if (!sucesso) {
        log.identificador = QStringLiteral("Adicionar Cargar: Romaneio(") + romaneio + QStringLiteral(") Nota Fiscal (") + numero + QStringLiteral(") )");
        gravaLog(log);
        throw platform::Error(tms::TextoFalha(codigo, envelope.Mensagem()));
    }
    linha(QStringLiteral("NFe: ") + numero + QStringLiteral(" adicionada a carga com sucesso!"), kVerde);
    linha(QStringLiteral(" "));
    log.identificador = QStringLiteral("Adicionar Cargar: Romaneio(") + romaneio + QStringLiteral(") Nota Fiscal (") + numero
                        + QStringLiteral(") Protocolo Integracao (") + QString::number(protocolos->protocoloIntegracaoPedido()) + u')';
    gravaLog(log);
    // The item is stored after every note, so a failure on a later one does not lose this
    // protocol. The load's own row waits for the last note.
    gravaItem(nota, protocolos->protocoloIntegracaoPedido(), protocolos->protocoloIntegracaoCarga());
    if (ultima) gravaProtocoloCarga(protocolos->protocoloIntegracaoCarga());
}

// A log that cannot be written becomes a red progress line and nothing more, so that on a success
// the protocols are still stored after it.
void EnvioMultiCTe::gravaLog(const LogMultiCTe& log)
{
    try {
        GravaLogIntegracaoMultiCTe(banco_, dadosApi_.value(QStringLiteral("ID_INTEGRACAO_API_MULTI_CTE")).toDouble(), log);
    } catch (const std::exception& e) {
        linha(QStringLiteral(" "));
        linha(QStringLiteral("Erro na Geração do Log. (\n") + mensagemDe(e) + QStringLiteral("\n)"), kVermelho);
    }
}

// Takes the order's row from itens_ or creates it. With two notes of order 700, the first inserts,
// say, item 31 and the second updates 31 with its own protocols.
void EnvioMultiCTe::gravaItem(const QVariantMap& nota, qint32 protocoloPedido, qint32 protocoloCarga)
{
    const qint64 pedido = nota.value(QStringLiteral("SEQUENCIAL_PEDIDO")).toLongLong();
    platform::Params valores{{QStringLiteral("sequencial_romaneio"), sequencialRomaneio_},
                             {QStringLiteral("sequencial_pedido"), pedido},
                             {QStringLiteral("protocolo_integracao"), QString::number(protocoloPedido)},
                             {QStringLiteral("protocolo_integracao_carga"), QString::number(protocoloCarga)}};
    const auto item = itens_.constFind(pedido);
    if (item == itens_.constEnd()) {
        const platform::Result r = preparada(qItemInsert_, Q_ItemMultiCTe_Insert).exec(valores);
        // Remembered at once, so that the next note of this order in the same send finds the row.
        itens_.insert(pedido, r.value(0, 0));
        return;
    }
    valores.bind(QStringLiteral("id_item_multicte"), *item);
    // An update that touches no row means the item was removed since abreItens read it; the error
    // stops the send instead of losing the protocol unnoticed.
    if (preparada(qItemUpdate_, Q_ItemMultiCTe_Update).execute(valores) != 1)
        throw platform::Error(QStringLiteral("O item %1 da integração do romaneio não existe mais.").arg(item->toString()));
}

// Changes the protocol alone in the map, but the post writes the state as well, as read by
// abreRomaneioMultiCTe at the start of the send.
void EnvioMultiCTe::gravaProtocoloCarga(qint32 protocoloCarga)
{
    romaneioMultiCTe_.insert(QStringLiteral("PROTOCOLO_INTEGRACAO"), qint64(protocoloCarga));
    postaRomaneioMultiCTe();
}

// Asks the platform for the load's situation and stores its name. It reads the URL and token from
// dadosApi_, so Localiza must have run.
void EnvioMultiCTe::AtualizaSituacaoCarga(qint64 protocolo)
{
    try {
        const soap::Port cargas = PortaMultiCTe(ServicoMultiCTe::Cargas, texto(dadosApi_, "URL"),
                                                CriaHttpRio(texto(dadosApi_, "TOKEN"), captura_, tempoLimiteMs));
        const tms::Resposta r = tms::BuscarSituacaoCarga(cargas, qint32(protocolo));
        const tms::Retorno e = r.envelope();
        const soap::List* lista = e.ObjetoLista();
        // A refused call or an empty list leaves the stored state untouched; the list is tested
        // before its first element is read.
        if (!tms::Sucesso(u"BuscarSituacaoCarga", e.CodigoMensagem()) || !lista || lista->size() == 0) return;
        const QString nome = tms::CargaSituacao::Primeira(lista).SituacaoCarga();
        // Read again just before the edit, because the post writes protocol and state together:
        // the new state must go beside the protocol the row holds now, and a null there would
        // erase it.
        abreRomaneioMultiCTe();
        romaneioMultiCTe_.insert(QStringLiteral("SITUACAO_CARGA_MULTICTE"), nome);
        postaRomaneioMultiCTe();
    } catch (...) {
        // The state refresh never reports anything: the load keeps the state it had.
    }
}

} // namespace tulva::integrations::tms_console
