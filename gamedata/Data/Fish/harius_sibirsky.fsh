# Хариус сибирский (Thymallus arcticus)
system name:harius sibirsky
name:Хариус сибирский
caught name:хариуса сибирского
maximal weight:2000
minimal weight:150
maximal depth:300
minimal depth:30
favourite depth:bottom-40:center-55:top-75
filter:3
status:1
force:4
endurance:130
accuracy:7
day activity:90
night activity:10
price:8
rate:100
valuable weight:250
power:32
experience:3
exp rate:30
<!nsd
Муха:97:bio
Ручейник:85:bio
Кузнечик:90:bio
Мормыш:80:bio
Червь:55:bio
Икра:70:bio
blesna s:85:vertush
blesna m:60:vertush
nsd!>
<!bit
rezkiy
tychki
!bit>
<!pr
!pr>
end!Version-1.5
